-- Level events of the loaded analytics lines, one row per line that matters.
--
-- Input (filled by the loader, one row per line of every file):
--   files(file INTEGER, path TEXT)               one row per analytics.jsonl, i.e. per player
--   lines(file INTEGER, line INTEGER, body TEXT)  the raw line, its 1-based number in the file
--
-- Output: events(file, line, event, level, result, problem)
--   * every "levelstart" and "levelend" line, with its level number and result;
--   * every line that cannot be read, with `problem` saying why (those rows are reported and left
--     out of every report);
--   * blank lines and other well-formed events (adverts, tasks, shares) are not kept.
--
-- A line is {"event": name, "parameters": {text: text}}; the level number arrives as decimal text
-- ("12"), a plain JSON integer is accepted too.
--
-- Specific to SQLite: json_valid, json_type and json_extract (a warehouse has its own JSON
-- accessors, e.g. JSON_VALUE / JSON_QUERY or get_json_object) and GLOB for the digit test (LIKE or a
-- regular expression elsewhere). The rest is plain SQL.
CREATE TABLE events AS
WITH parsed AS (
    SELECT file, line,
           json_valid(body) AS valid,
           CASE WHEN json_valid(body) AND json_type(body) = 'object' THEN body END AS doc,
           trim(body, ' ' || char(9) || char(13)) = '' AS blank
    FROM lines
),
fields AS (
    SELECT file, line, valid, doc, blank,
           json_type(doc, '$.event') AS event_type,
           json_extract(doc, '$.event') AS event,
           json_type(doc, '$.parameters.number') AS number_type,
           json_extract(doc, '$.parameters.number') AS number,
           json_extract(doc, '$.parameters.result') AS result
    FROM parsed
),
typed AS (
    SELECT file, line, valid, doc, blank, event_type, event, result,
           CASE
               WHEN number_type = 'integer' THEN number
               WHEN number_type = 'text' AND length(number) BETWEEN 1 AND 9
                    AND number NOT GLOB '*[^0-9]*' THEN CAST(number AS INTEGER)
           END AS level
    FROM fields
),
checked AS (
    SELECT file, line, event, level, result, blank,
           CASE
               WHEN blank THEN NULL
               WHEN NOT valid THEN 'not valid JSON'
               WHEN doc IS NULL THEN 'not a JSON object'
               WHEN event_type IS NULL OR event_type <> 'text' THEN 'no "event" name'
               WHEN event IN ('levelstart', 'levelend') AND level IS NULL
                   THEN 'no whole level "number"'
               WHEN event = 'levelend' AND (result IS NULL OR result NOT IN ('true', 'false'))
                   THEN '"result" is neither "true" nor "false"'
           END AS problem
    FROM typed
)
SELECT file, line, event, level, result, problem
FROM checked
WHERE problem IS NOT NULL OR (NOT blank AND event IN ('levelstart', 'levelend'));
