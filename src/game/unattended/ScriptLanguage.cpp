/*
 * Reads a whole script into checked commands, or into one error with its line number. ParseScript
 * cuts the text into lines, SplitScriptLine cuts a line into words, and the table in Verbs says
 * which arguments a verb takes. TakeArg checks each argument and files it under numbers or words,
 * so code that runs a command can index those lists by the verb's signature.
 */
#include "game/unattended/ScriptLanguage.h"

#include "engine/platform/Clock.h"

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace seatwise {
namespace {

// Usage indexes its list of names by these values, so both must keep the same order and length.
enum class Arg { Path, Panel, Number, Seconds, Text, File, Time };

struct VerbInfo {
    const char* name;
    ScriptVerb verb;
    std::vector<Arg> required;
    std::vector<Arg> optional;
};

// The argument lists fix where values end up: "hold PATH SECONDS" gives words[0] and numbers[0],
// because numbers and words are counted apart. Changing a signature here means changing the code
// that reads those positions.
const std::vector<VerbInfo>& Verbs() {
    static const std::vector<VerbInfo> verbs = {
        {"tap", ScriptVerb::Tap, {Arg::Path}, {}},
        {"tap-at", ScriptVerb::TapAt, {Arg::Number, Arg::Number}, {}},
        {"hold", ScriptVerb::Hold, {Arg::Path, Arg::Seconds}, {}},
        {"press", ScriptVerb::Press, {Arg::Path}, {}},
        {"release", ScriptVerb::Release, {}, {}},
        {"drag", ScriptVerb::Drag, {Arg::Path, Arg::Path}, {}},
        {"swipe", ScriptVerb::Swipe, {Arg::Number, Arg::Number}, {}},
        {"back", ScriptVerb::Back, {}, {}},
        {"wait", ScriptVerb::Wait, {Arg::Seconds}, {}},
        {"wait-for", ScriptVerb::WaitFor, {Arg::Panel}, {Arg::Seconds}},
        {"expect-open", ScriptVerb::ExpectOpen, {Arg::Panel}, {}},
        {"expect-closed", ScriptVerb::ExpectClosed, {Arg::Panel}, {}},
        {"expect-text", ScriptVerb::ExpectText, {Arg::Path, Arg::Text}, {}},
        {"screenshot", ScriptVerb::Screenshot, {Arg::File}, {}},
        {"save-dump", ScriptVerb::SaveDump, {Arg::File}, {}},
        {"set-time", ScriptVerb::SetTime, {Arg::Time}, {}},
        {"advance", ScriptVerb::Advance, {Arg::Seconds}, {}},
    };
    return verbs;
}

std::string Usage(const VerbInfo& info) {
    static const char* names[] = {
        "PATH", "PANEL", "NUMBER", "SECONDS", "TEXT", "FILE", "YYYY-MM-DDTHH:MM:SS"};
    std::string usage = info.name;
    for (Arg a : info.required)
        usage += std::string(" ") + names[static_cast<int>(a)];
    for (Arg a : info.optional)
        usage += std::string(" [") + names[static_cast<int>(a)] + "]";
    return usage;
}

// The whole word must be a finite number. strtod stops at the "s" of "12s", which leaves `end`
// short of the word's end, and it accepts "inf" and "nan", which isfinite turns away. errno is
// cleared first because strtod sets it on a range error but does not reset it.
std::optional<double> ParseNumber(const std::string& word) {
    if (word.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(word.c_str(), &end);
    if (errno != 0 || end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Checks one argument; a number goes to `numbers`, anything else to `words`.
std::string TakeArg(Arg kind, const std::string& word, ScriptCommand& command) {
    switch (kind) {
    case Arg::Number:
    case Arg::Seconds: {
        std::optional<double> value = ParseNumber(word);
        if (!value) return fmt::format("\"{}\" is not a number", word);
        if (kind == Arg::Seconds && (*value < 0 || *value > 24 * 3600.0))
            return fmt::format("{} seconds is out of range (0 to 86400)", word);
        command.numbers.push_back(*value);
        return {};
    }
    case Arg::Time:
        if (!engine::LocalDateTime::Parse(word))
            return fmt::format("\"{}\" is not a local time like 2026-03-02T09:00:00", word);
        break;
    case Arg::Path:
    case Arg::Panel:
    case Arg::File:
        // A pair of quotes with nothing between them makes an empty word, so this can happen. Text
        // may be empty, since an expected text can be blank.
        if (word.empty()) return "an empty name";
        break;
    case Arg::Text:
        break;
    }
    command.words.push_back(word);
    return {};
}

// The command as it would be written again: its words, quoted where they hold spaces or quotes.
std::string Rejoin(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) {
        if (!out.empty()) out += ' ';
        // A word with "#" is quoted too, because at the start of a word it would begin a comment.
        // An empty word is written as a pair of quotes so that it does not vanish.
        if (!w.empty() && w.find_first_of(" \t\"#") == std::string::npos) {
            out += w;
            continue;
        }
        out += '"';
        for (char c : w) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        out += '"';
    }
    return out;
}

} // namespace

// A "#" or a quote has its special meaning only where a word starts: a#b is one word, and a quote
// inside a bare word stays a plain character. A closing quote ends the word at once, so "a"b gives
// two words. A carriage return counts as a space, which lets files with Windows line ends parse.
// An empty or comment line gives an empty list, not an error.
std::optional<std::vector<std::string>> SplitScriptLine(std::string_view line, std::string& error) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // Only a quote or another backslash can be escaped; before any other character the
                // backslash is kept as it stands.
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    word += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    word += line[i++];
                }
            }
            if (!closed) {
                error = "a quote is not closed";
                return std::nullopt;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

ParsedScript ParseScript(std::string_view text) {
    ParsedScript script;
    int lineNumber = 0;
    std::size_t start = 0;
    // The test includes the end of the text, so a last line without a newline is read. After a
    // final newline this adds one empty line, which is skipped.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;

        std::string error;
        auto words = SplitScriptLine(line, error);
        auto fail = [&](const std::string& what) {
            // Commands parsed so far are dropped, so a script with an error has nothing to run.
            script.commands.clear();
            script.error = fmt::format("line {}: {}", lineNumber, what);
            return script;
        };
        if (!words) return fail(error);
        if (words->empty()) continue;

        const VerbInfo* info = nullptr;
        for (const VerbInfo& v : Verbs())
            if (words->front() == v.name) info = &v;
        if (!info) return fail(fmt::format("unknown command \"{}\"", words->front()));

        const std::size_t given = words->size() - 1;
        if (given < info->required.size() || given > info->required.size() + info->optional.size())
            return fail(fmt::format("expected: {}", Usage(*info)));

        ScriptCommand command;
        command.line = lineNumber;
        command.verb = info->verb;
        command.source = Rejoin(*words);
        for (std::size_t a = 0; a < given; ++a) {
            // Arguments past the required ones take their kind from the optional list: in
            // "wait-for MainPanel 5" the 5 is argument 1, past one required, so it is optional[0],
            // a number of seconds.
            const Arg kind =
                a < info->required.size() ? info->required[a] : info->optional[a - info->required.size()];
            if (std::string problem = TakeArg(kind, (*words)[a + 1], command); !problem.empty())
                return fail(fmt::format("{}: {}", info->name, problem));
        }
        script.commands.push_back(std::move(command));
        if (end == text.size()) break;
    }
    return script;
}

} // namespace seatwise
