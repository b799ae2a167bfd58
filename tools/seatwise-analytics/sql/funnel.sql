-- The level funnel: one row per level that any player started.
--
-- Reads events(file, level, line, event, result) (see events.sql): each file is one player, `line`
-- orders a player's events, and every "levelend" follows a "levelstart" of its level.
--
--   level             the level number ("number" of the events)
--   started           players who started the level at least once
--   won               players who won it at least once
--   lost              players who lost it at least once (out of lives or time; a revival may still
--                     have won that attempt)
--   first_try_win_pct of the players who started it, the share (0..100) who won their first attempt
--   attempts_per_win  starts of the level divided by its wins (NULL: never won)
--   stopped           players whose record ends in this level: their last start was this level,
--                     whether that attempt was won, lost or left unfinished
--
-- An attempt is one "levelstart" and the "levelend" lines of the same level after it, up to the
-- player's next start of that level; an attempt without an end was abandoned (or is a story level,
-- which sends no end on a win). The first attempt was won when the player's first win of the level
-- comes before their second start of it.
--
-- Plain SQL: common table expressions, GROUP BY, CASE and correlated subqueries; it runs unchanged
-- on a warehouse once `events` is built there.
WITH player_levels AS (
    SELECT file AS player, level,
           SUM(CASE WHEN event = 'levelstart' THEN 1 ELSE 0 END) AS attempts,
           SUM(CASE WHEN event = 'levelend' AND result = 'true' THEN 1 ELSE 0 END) AS wins,
           MAX(CASE WHEN event = 'levelend' AND result = 'false' THEN 1 ELSE 0 END) AS lost,
           MIN(CASE WHEN event = 'levelend' AND result = 'true' THEN line END) AS first_win,
           MAX(CASE WHEN event = 'levelstart' THEN line END) AS last_start
    FROM events
    GROUP BY file, level
),
last_starts AS (
    SELECT player, MAX(last_start) AS last_start
    FROM player_levels
    GROUP BY player
)
SELECT p.level,
       COUNT(*) AS started,
       SUM(CASE WHEN p.wins > 0 THEN 1 ELSE 0 END) AS won,
       SUM(p.lost) AS lost,
       100.0 * SUM(CASE WHEN (SELECT COUNT(*) FROM events s
                              WHERE s.file = p.player AND s.level = p.level
                                AND s.event = 'levelstart' AND s.line < p.first_win) = 1
                        THEN 1 ELSE 0 END) / COUNT(*) AS first_try_win_pct,
       CASE WHEN SUM(p.wins) > 0 THEN 1.0 * SUM(p.attempts) / SUM(p.wins) END AS attempts_per_win,
       SUM(CASE WHEN p.last_start = l.last_start THEN 1 ELSE 0 END) AS stopped
FROM player_levels p
JOIN last_starts l ON l.player = p.player
GROUP BY p.level
ORDER BY p.level;
