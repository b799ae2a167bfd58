/*
 * Decodes the bytes into one protobuf message, has its texts repaired in place, then prints that
 * same message through protobuf's JSON printer.
 */
#include "TablesDump.h"

#include "GameConfigurations.pb.h"
#include "game/config/TableTextCheck.h"

#include <fmt/format.h>
#include <google/protobuf/util/json_util.h>

namespace seatwise::tables_tool {

bool TablesDump::ToJson(std::string_view bytes, std::string& json, std::vector<std::string>& notes,
                        std::string& error) {
    tables::GameConfigurations data;
    // ParseFromArray takes its length as an int, so a larger size is refused before the cast could
    // wrap it.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX) ||
        !data.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        error = "not a tables file (the bytes do not decode as GameConfigurations)";
        return false;
    }
    // Runs before printing, so the JSON is made from the repaired texts.
    for (const auto& repair : TableTextCheck::RepairTexts(data)) {
        notes.push_back(fmt::format("{}: {} text(s) were not valid UTF-8 (shown with U+FFFD)", repair.table,
                                    repair.texts));
    }
    google::protobuf::util::JsonPrintOptions options;
    options.add_whitespace = true;
    // Without this the printer would turn field names into lowerCamelCase.
    options.preserve_proto_field_names = true;
    json.clear();
    const auto status = google::protobuf::util::MessageToJsonString(data, &json, options);
    if (!status.ok()) {
        error = fmt::format("cannot print the tables as JSON: {}", status.ToString());
        return false;
    }
    return true;
}

} // namespace seatwise::tables_tool
