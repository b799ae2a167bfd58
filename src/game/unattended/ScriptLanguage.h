#pragma once
// The language of --script files: one command a line, words separated by
// spaces, a word with spaces in double quotes ("Scroll View", "\"" for a
// quote), `#` to the end of the line a comment. The whole file is read and
// checked before the first command runs, so a typo stops the script at once
// with its line number instead of after a minute of play.
//
//   wait-for MainPanel
//   tap MainPanel/Root/Middle/Start
//   drag GamePanel/Root/Persons/Viewport/Content/PersonItem[0] Map/Seats/Seat_3
//   expect-text GamePanel/Root/Title "1 关"
//   screenshot level1.png
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seatwise {

enum class ScriptVerb {
    Tap,          // tap PATH
    TapAt,        // tap-at X Y              (canvas units: origin at the centre, y up)
    Hold,         // hold PATH SECONDS
    Press,        // press PATH              (the finger stays down until `release`)
    Release,      // release
    Drag,         // drag PATH PATH
    Swipe,        // swipe DX DY             (canvas units, from the centre of the screen)
    Back,         // back
    Wait,         // wait SECONDS
    WaitFor,      // wait-for PANEL [SECONDS]
    ExpectOpen,   // expect-open PANEL
    ExpectClosed, // expect-closed PANEL
    ExpectText,   // expect-text PATH TEXT
    Screenshot,   // screenshot FILE
    SaveDump,     // save-dump FILE
    SetTime,      // set-time YYYY-MM-DDTHH:MM:SS
    Advance,      // advance SECONDS
};

struct ScriptCommand {
    int line = 0;
    ScriptVerb verb = ScriptVerb::Wait;
    std::string source;             // the line as written, without its comment
    std::vector<std::string> words; // the arguments (paths, names, texts, files) as written
    std::vector<double> numbers;    // the numeric arguments, in order
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error; // "line 4: ..." when the file cannot run; empty otherwise
};

ParsedScript ParseScript(std::string_view text);

// Splits a line into words (quotes and the comment handled); nullopt with `error` for an unclosed quote.
std::optional<std::vector<std::string>> SplitScriptLine(std::string_view line, std::string& error);

} // namespace seatwise
