#pragma once
// Turns one sheet cell into the value of one row field, driven by the field's
// descriptor, so that every table goes through the same code.
//
// Cell forms: int32 as a decimal integer; float as a decimal number (1, 2.5,
// -0.25, 1e3; not inf or nan); bool as true/false/1/0 in any letter case;
// string as it stands. Spaces around numbers and bools are ignored. An empty
// cell leaves the field at its default. A repeated field holds its elements
// separated by ListSeparator ("1|2|3"); an empty cell is an empty list.
#include <string>
#include <string_view>

namespace google::protobuf {
class FieldDescriptor;
class Message;
} // namespace google::protobuf

namespace seatwise::tables_tool {

class CellParser {
public:
    static constexpr char ListSeparator = '|';

    // Sets `field` of `row` from `cell`. On a bad cell: false, with `error`
    // saying what was expected and what was found.
    static bool Set(google::protobuf::Message& row, const google::protobuf::FieldDescriptor& field,
                    std::string_view cell, std::string& error);

    // `s` without the spaces and tabs around it, as numbers and bools are read.
    static std::string_view Trim(std::string_view s);

    // Whether the sheet compiler can fill a field of this type at all.
    static bool Supports(const google::protobuf::FieldDescriptor& field);
    // The expected form of a cell for this field, for messages ("an integer (int32)").
    static std::string Expected(const google::protobuf::FieldDescriptor& field);
};

} // namespace seatwise::tables_tool
