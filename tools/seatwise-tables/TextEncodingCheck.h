#pragma once
// Recognises the two ways a spreadsheet program damages Chinese text while the
// result stays valid UTF-8, so that the damage cannot pass as a text:
//
// - Lost Chinese: a sheet written in a Western character set (Windows-1252)
//   turns every character the set lacks into "?"; what is left is ASCII.
// - Double encoding: a UTF-8 sheet read as Windows-1252 and written back as
//   UTF-8 holds each byte of the original as one Latin character ("å°\u008f"
//   for "小").
#include <optional>
#include <string>
#include <string_view>

namespace seatwise::tables_tool {

class TextEncodingCheck {
public:
    // Whether `text` contains a non-ASCII character.
    static bool HasNonAscii(std::string_view text);

    // Whether `text` contains a character of U+3000 and above, where Chinese
    // characters and punctuation are (accented Latin letters are not).
    static bool HasChinese(std::string_view text);

    // Whether `text`, taken from a column of Chinese text, is what a Western
    // character set leaves of it: a "?" and nothing but ASCII.
    static bool LooksLikeLostChinese(std::string_view text);

    // The text that `text` was before it was encoded twice, or nullopt when it
    // does not read as UTF-8 of Windows-1252 of UTF-8. `text` must be UTF-8.
    static std::optional<std::string> UndoDoubleEncoding(std::string_view text);
};

} // namespace seatwise::tables_tool
