-- The level funnel: one row per level that any player started.
--
-- Reads events(file, line, event, level, result, problem) (see events.sql); each file is one
-- player, `line` orders a player's events.
--
--   level             the level number ("number" of the events)
--   started           players who started the level at least once
--   won               players who won it at least once
--   lost              players who lost it at least once (out of lives or time; a revival may still
--                     have won that attempt)
--   first_try_win_pct of the players who started it, the share (0..100) who won their first attempt
--   attempts_per_win  starts of the level divided by the attempts that were won (NULL: never won)
--   stopped           players whose record ends in this level: their last start was this level,
--                     whether that attempt was won, lost or left unfinished
--
-- An attempt is one "levelstart" and the "levelend" lines of the same level that follow it before
-- the player's next start; an attempt without an end was abandoned (or is a story level, which
-- sends no end on a win). Ends before a player's first start belong to no attempt.
--
-- Plain SQL: common table expressions, window functions (SUM, FIRST_VALUE and ROW_NUMBER
-- OVER), GROUP BY and CASE; it runs unchanged on a warehouse once `events` is built there.
WITH level_events AS (
    SELECT file AS player, line, event, level, result
    FROM events
    WHERE problem IS NULL
),
numbered AS (
    -- Each start opens a new attempt: the running count of starts is the attempt's number.
    SELECT player, line, event, level, result,
           SUM(CASE WHEN event = 'levelstart' THEN 1 ELSE 0 END)
               OVER (PARTITION BY player ORDER BY line ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW)
               AS attempt
    FROM level_events
),
tagged AS (
    -- The first row of an attempt is its start, which names the attempt's level.
    SELECT player, line, event, level, result, attempt,
           FIRST_VALUE(level) OVER (PARTITION BY player, attempt ORDER BY line) AS attempt_level
    FROM numbered
    WHERE attempt > 0
),
attempts AS (
    SELECT player, attempt, attempt_level AS level,
           MAX(CASE WHEN event = 'levelend' AND level = attempt_level AND result = 'true' THEN 1 ELSE 0 END)
               AS won,
           MAX(CASE WHEN event = 'levelend' AND level = attempt_level AND result = 'false' THEN 1 ELSE 0 END)
               AS lost,
           ROW_NUMBER() OVER (PARTITION BY player, attempt_level ORDER BY attempt) AS try,
           ROW_NUMBER() OVER (PARTITION BY player ORDER BY attempt DESC) AS from_last
    FROM tagged
    GROUP BY player, attempt, attempt_level
),
player_levels AS (
    SELECT player, level,
           COUNT(*) AS attempts,
           SUM(won) AS wins,
           MAX(won) AS won,
           MAX(lost) AS lost,
           MAX(CASE WHEN try = 1 THEN won ELSE 0 END) AS first_try_won,
           MAX(CASE WHEN from_last = 1 THEN 1 ELSE 0 END) AS stopped
    FROM attempts
    GROUP BY player, level
)
SELECT level,
       COUNT(*) AS started,
       SUM(won) AS won,
       SUM(lost) AS lost,
       100.0 * SUM(first_try_won) / COUNT(*) AS first_try_win_pct,
       CASE WHEN SUM(wins) > 0 THEN 1.0 * SUM(attempts) / SUM(wins) END AS attempts_per_win,
       SUM(stopped) AS stopped
FROM player_levels
GROUP BY level
ORDER BY level;
