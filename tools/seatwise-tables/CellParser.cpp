/*
 * Converts the text of a cell into protobuf field values through reflection, choosing the parser
 * by the field's C++ type. Set drives the work: it refuses unsupported types, lets empty cells
 * through without touching the row, and hands the cell, or each list element, to SetOne. SetOne
 * parses and Store writes, so a value that does not parse is never written. The outOfRange flag
 * travels back up from ParseNumber to Set, which uses it only to word the error.
 */
#include "CellParser.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

namespace seatwise::tables_tool {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// A whole number or a decimal number; `outOfRange` tells a number too large
// (or, for a float, too close to 0) for the type from text that is no number.
template <typename T> std::optional<T> ParseNumber(std::string_view text, bool& outOfRange) {
    text = CellParser::Trim(text);
    // std::from_chars takes a leading minus but no plus, so "+5" has to lose its sign here.
    if (text.starts_with('+')) text.remove_prefix(1);
    T value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // All of the text must be used up: for an int32, "2.5" stops at the point and is no number.
    // This test comes before the range test, so "99999999999" is reported as out of range, while
    // "99999999999x" is just not a number.
    if (text.empty() || end != text.data() + text.size()) return std::nullopt;
    outOfRange = ec == std::errc::result_out_of_range;
    if (ec != std::errc{}) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // std::from_chars reads "inf" and "nan" as floats without an error, so they are turned
        // away here.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = CellParser::Trim(text);
    // Only the cell is folded to lower case, so the words passed in must be lower case already.
    // The folding covers A to Z and does not depend on the locale.
    auto is = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            const char c = text[i];
            if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != word[i]) return false;
        }
        return true;
    };
    if (is("true") || is("1")) return true;
    if (is("false") || is("0")) return false;
    return std::nullopt;
}

template <typename T>
using Setter = void (google::protobuf::Reflection::*)(Message*, const FieldDescriptor*, T) const;

// Sets `field` to the parsed value, or appends it when the field is repeated.
template <typename T>
bool Store(Message& row, const FieldDescriptor& field, std::optional<T> value, Setter<T> set, Setter<T> add) {
    // A failed parse leaves before the row is touched, and outOfRange, where it applies, is
    // already set by then.
    if (!value) return false;
    (row.GetReflection()->*(field.is_repeated() ? add : set))(&row, &field, std::move(*value));
    return true;
}

// Sets (or, for a repeated field, appends) one value.
bool SetOne(Message& row, const FieldDescriptor& field, std::string_view text, bool& outOfRange) {
    using google::protobuf::Reflection;
    // The cases must match those in Supports: a type let through there but missing here would fail
    // on each cell that is not empty.
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return Store<std::int32_t>(row, field, ParseNumber<std::int32_t>(text, outOfRange),
                                   &Reflection::SetInt32, &Reflection::AddInt32);
    case FieldDescriptor::CPPTYPE_FLOAT:
        return Store<float>(row, field, ParseNumber<float>(text, outOfRange), &Reflection::SetFloat,
                            &Reflection::AddFloat);
    case FieldDescriptor::CPPTYPE_BOOL:
        return Store<bool>(row, field, ParseBool(text), &Reflection::SetBool, &Reflection::AddBool);
    case FieldDescriptor::CPPTYPE_STRING:
        return Store<std::string>(row, field, std::string(text), &Reflection::SetString,
                                  &Reflection::AddString);
    default:
        return false;
    }
}

std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown) return fmt::format("\"{}\"", text);
    // The limit counts bytes, so it can fall inside a character. With three-byte Chinese
    // characters, byte 40 is in the middle of the 14th; the loop steps back to 39 and 13 whole
    // characters are shown.
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut; // keep UTF-8 whole
    return fmt::format("\"{}…\"", text.substr(0, cut));
}

// What the type holds, said after a number it cannot hold.
std::string RangeNote(const FieldDescriptor& field) {
    // Only ParseNumber sets outOfRange, so a field that is not an int32 is a float here.
    if (field.cpp_type() == FieldDescriptor::CPPTYPE_INT32)
        return fmt::format(": out of range, an int32 holds {} to {}",
                           std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max());
    return ": out of range, a float holds about 1.2e-38 to 3.4e38 (and 0)";
}

} // namespace

// The result points into the caller's text and lives no longer than it. Line breaks are not
// trimmed, so a cell holding just a line break is not empty.
std::string_view CellParser::Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool CellParser::Supports(const FieldDescriptor& field) {
    // Protobuf gives bytes and string fields the same C++ type, so only the declared type can tell
    // them apart.
    if (field.type() == FieldDescriptor::TYPE_BYTES) return false;
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
    case FieldDescriptor::CPPTYPE_FLOAT:
    case FieldDescriptor::CPPTYPE_BOOL:
    case FieldDescriptor::CPPTYPE_STRING:
        return true;
    default:
        return false;
    }
}

std::string CellParser::Expected(const FieldDescriptor& field) {
    std::string one;
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        one = "an integer (int32)";
        break;
    case FieldDescriptor::CPPTYPE_FLOAT:
        one = "a number (float)";
        break;
    case FieldDescriptor::CPPTYPE_BOOL:
        one = "a bool (true, false, 1 or 0)";
        break;
    case FieldDescriptor::CPPTYPE_STRING:
        one = "a text";
        break;
    default:
        one = fmt::format("a {} (not supported in sheets)", field.type_name());
        break;
    }
    if (!field.is_repeated()) return one;
    return fmt::format("a list of {} separated by \"{}\"", one, ListSeparator);
}

bool CellParser::Set(Message& row, const FieldDescriptor& field, std::string_view cell, std::string& error) {
    if (!Supports(field)) {
        error = fmt::format("the column type {} is not supported in sheets", field.type_name());
        return false;
    }
    // Text is stored as typed, so a cell of spaces is a value for a text field but an empty cell
    // for a number or bool.
    const bool isText = field.cpp_type() == FieldDescriptor::CPPTYPE_STRING;
    if (!isText && CellParser::Trim(cell).empty()) return true; // default value / empty list
    if (isText && cell.empty()) return true;
    bool outOfRange = false;
    if (!field.is_repeated()) {
        if (SetOne(row, field, cell, outOfRange)) return true;
        error = fmt::format("expected {}, got {}{}", Expected(field), Quoted(cell),
                            outOfRange ? RangeNote(field) : "");
        return false;
    }
    // Each round takes the text up to the next bar, or the rest if there is none. "1|2|3" gives
    // three elements, while "1||3" and "1|" both fail at element 2 because it is empty. Elements
    // are appended as they are read, so after a failure the row still holds those before the bad
    // one.
    std::size_t start = 0;
    for (int index = 1;; ++index) {
        const std::size_t bar = cell.find(ListSeparator, start);
        const std::string_view element =
            cell.substr(start, bar == std::string_view::npos ? bar : bar - start);
        if ((isText ? element.empty() : CellParser::Trim(element).empty()) ||
            !SetOne(row, field, element, outOfRange)) {
            error =
                fmt::format("expected {}, got {} (element {} is {}{})", Expected(field), Quoted(cell), index,
                            element.empty() ? "empty" : Quoted(element), outOfRange ? RangeNote(field) : "");
            return false;
        }
        if (bar == std::string_view::npos) return true;
        start = bar + 1;
    }
}

} // namespace seatwise::tables_tool
