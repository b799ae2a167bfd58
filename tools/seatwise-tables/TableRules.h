#pragma once
// What the game expects of the sheets it reads, beyond the column types: the
// columns it reads, the keys it looks rows up by, the columns holding Chinese
// player text, the number texts of a fixed width and the resources a row names.
// The sheet compiler enforces these so that a sheet damaged by a spreadsheet
// program (a lost column, lost leading zeros, a key typed twice) fails the build
// instead of reaching the player. Tables the game does not read have no rules.
#include "engine/resources/Resources.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace seatwise::tables_tool {

// A resource that a row names: the level scene loads "Map/<MapName>", the skin
// screen shows "Icon/Skin/Skin_Bacon_icon_<ImageName>", ...
struct ResourceRule {
    std::string_view column; // the cell the path comes from, for messages
    std::string_view what;   // "map", "picture", ... for messages
    engine::ResourceKind kind;
    // The resource path as the game forms it from the row; nullopt when this row
    // names none (a skin kind without pictures of its own).
    std::function<std::optional<std::string>(const google::protobuf::Message& row)> path;
};

// A text column holding numbers of exactly `digits` digits ("01").
struct FixedWidthRule {
    std::string_view column;
    int digits = 0;
};

// A list column ("0.42|0.68") the game reads this many values from.
struct MinValuesRule {
    std::string_view column;
    int count = 0;
};

struct TableRule {
    std::string_view table;
    bool needsRows = false;                 // the sheet must exist and have rows
    std::vector<std::string_view> required; // columns the game reads
    std::vector<std::string_view> key;      // unique together, each cell non-empty
    std::vector<std::string_view> chinese;  // player texts, written in Chinese
    std::vector<FixedWidthRule> fixedWidth;
    std::vector<std::string_view> wholeNumbers; // text columns the game reads as a count of 0 or more
    std::vector<MinValuesRule> minValues;
    std::vector<ResourceRule> resources;
};

class TableRules {
public:
    static std::span<const TableRule> All();
    // The rules of one table (message name, e.g. "SkinData"), or nullptr.
    static const TableRule* Find(std::string_view table);
};

} // namespace seatwise::tables_tool
