#pragma once
// Prints any tables file as JSON: one key per table holding its rows, with the
// field names of the sheets. Texts that are not valid UTF-8 are shown with
// U+FFFD, as the game shows them.
#include <string>
#include <string_view>
#include <vector>

namespace seatwise::tables_tool {

class TablesDump {
public:
    // False with `error` when `bytes` are not a tables file. `notes` gets one
    // line per table whose texts had to be repaired.
    static bool ToJson(std::string_view bytes, std::string& json, std::vector<std::string>& notes,
                       std::string& error);
};

} // namespace seatwise::tables_tool
