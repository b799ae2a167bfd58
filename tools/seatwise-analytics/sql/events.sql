-- The level events of the loaded analytics lines, and the lines that cannot be used.
--
-- Input (filled by the loader, one row per line of every file):
--   files(file INTEGER, path TEXT)               one row per analytics.jsonl, i.e. per player
--   lines(file INTEGER, line INTEGER, body TEXT)  the raw line and its 1-based number in the file
--
-- Output:
--   events(file, level, line, event, result)  every usable "levelstart" and "levelend" line
--   bad_lines(file, line, problem)            every line that cannot be used, and why; these are
--                                             reported and left out of every report
-- Blank lines and other well-formed events (adverts, tasks, shares) are not kept.
--
-- A line is {"event": name, "parameters": {text: text}}. The level number arrives as decimal text
-- ("12"); a plain JSON integer is accepted too. A "levelend" needs "result" "true" or "false", and
-- a "levelstart" of its level earlier in the same file (one without is what is left of a file cut at
-- its start, and belongs to no attempt).
--
-- Specific to SQLite: json_valid, json_type and json_extract (a warehouse has its own JSON
-- readers, e.g. JSON_VALUE or get_json_object), typeof() to tell a JSON text from a JSON number,
-- GLOB for the digit test (a regular expression elsewhere), trim() with a set of characters, and WITHOUT ROWID, which stores `events` in
-- (file, level, line) order so that the funnel's grouping and look-ups need no sorting (a
-- warehouse would cluster or sort by the same key). The rest is plain SQL.
CREATE TABLE events(
    file INTEGER NOT NULL,
    level INTEGER NOT NULL,
    line INTEGER NOT NULL,
    event TEXT NOT NULL,
    result TEXT,
    PRIMARY KEY (file, level, line)
) WITHOUT ROWID;
CREATE TABLE bad_lines(file INTEGER NOT NULL, line INTEGER NOT NULL, problem TEXT NOT NULL);

-- 1. The fields of every well-formed line, each read once (the JSON readers fail on malformed
--    text, so json_valid guards them).
CREATE TEMP TABLE fields AS
SELECT rowid AS id, file, line,
       json_extract(body, '$.event') AS event,
       json_extract(body, '$.parameters.number') AS number,
       json_extract(body, '$.parameters.result') AS result
FROM lines
WHERE json_valid(body);

CREATE TEMP VIEW typed AS
SELECT id, file, line, event, result,
       CASE
           WHEN typeof(number) = 'integer' THEN number
           WHEN typeof(number) = 'text' AND length(number) BETWEEN 1 AND 9
                AND number NOT GLOB '*[^0-9]*' THEN CAST(number AS INTEGER)
       END AS level
FROM fields
WHERE event IS NULL OR event IN ('levelstart', 'levelend');

-- 2. The level events whose fields are all there. No ORDER BY: a player's lines come in order and
--    their levels mostly rise, so the key's B-tree takes them nearly as appends; sorting them first
--    took twice as long.
INSERT INTO events(file, level, line, event, result)
SELECT file, level, line, event, result
FROM typed
WHERE event IS NOT NULL AND level IS NOT NULL
  AND (event = 'levelstart' OR result IN ('true', 'false'));

-- 3. Well-formed lines that are not what they should be.
INSERT INTO bad_lines(file, line, problem)
SELECT file, line,
       CASE
           WHEN event IS NOT NULL AND level IS NULL THEN 'no whole level "number"'
           WHEN event IS NOT NULL THEN '"result" is neither "true" nor "false"'
           WHEN (SELECT json_type(body) FROM lines WHERE lines.rowid = typed.id) = 'object'
               THEN 'no "event" name'
           ELSE 'not a JSON object'
       END
FROM typed
WHERE NOT (event IS NOT NULL AND level IS NOT NULL
           AND (event = 'levelstart' OR result IN ('true', 'false')));

-- 4. The lines that are not JSON at all (blank lines are left out).
INSERT INTO bad_lines(file, line, problem)
SELECT file, line, 'not valid JSON'
FROM lines
WHERE NOT json_valid(body) AND trim(body, ' ' || char(9) || char(13)) <> '';

-- 5. Level ends with no start of their level before them in the file.
CREATE TEMP TABLE orphans AS
SELECT e.file, e.level, e.line
FROM events e
WHERE e.event = 'levelend'
  AND NOT EXISTS (SELECT 1 FROM events s
                  WHERE s.file = e.file AND s.level = e.level AND s.line < e.line AND s.event = 'levelstart');
INSERT INTO bad_lines(file, line, problem)
SELECT file, line, '"levelend" with no "levelstart" of its level before it' FROM orphans;
DELETE FROM events WHERE (file, level, line) IN (SELECT file, level, line FROM orphans);

DROP VIEW typed;
DROP TABLE fields;
DROP TABLE orphans;
