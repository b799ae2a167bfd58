/*
 * Stores the fields of a save record as JSON values in out_, each under its field name, with one
 * overload per field type. Scalars are assigned directly, while maps and lists are first built as
 * a local object or array and then moved in. Nested records are converted through their own
 * ToJson, so a tree of records is written recursively.
 */
#include "game/model/SaveWriter.h"

#include "engine/platform/NumberText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace seatwise {

void SaveWriter::operator()(const char* name, std::int32_t field) {
    out_[name] = field;
}
void SaveWriter::operator()(const char* name, std::int64_t field) {
    out_[name] = field;
}
void SaveWriter::operator()(const char* name, bool field) {
    out_[name] = field;
}

void SaveWriter::operator()(const char* name, float field) {
    // The float's shortest text, so 0.3f is stored as 0.3 rather than 0.30000001192092896.
    std::string text = fmt::format("{}", field);
    // Starts as the widened float, so there is a defined value to store even if the parse sets
    // nothing.
    double value = field;
    engine::ParseNumber(text.data(), text.data() + text.size(), value);
    out_[name] = value;
}

void SaveWriter::operator()(const char* name, const std::string& field) {
    out_[name] = field;
}

void SaveWriter::operator()(const char* name, const std::map<std::string, std::int32_t>& field) {
    // Created as an object explicitly, since a default SaveJson is null and an empty map would
    // otherwise be stored as null instead of an empty object.
    SaveJson obj = SaveJson::object();
    for (const auto& [k, v] : field)
        obj[k] = v;
    out_[name] = std::move(obj);
}

void SaveWriter::operator()(const char* name, const std::map<std::string, bool>& field) {
    SaveJson obj = SaveJson::object();
    for (const auto& [k, v] : field)
        obj[k] = v;
    out_[name] = std::move(obj);
}

// JSON object keys are text, so key 12 is stored as "12".
void SaveWriter::operator()(const char* name, const std::map<std::int32_t, std::int32_t>& field) {
    SaveJson obj = SaveJson::object();
    for (const auto& [k, v] : field)
        obj[std::to_string(k)] = v;
    out_[name] = std::move(obj);
}

// The keys are the names of the kinds, not their numbers, which makes the text from
// BaseSkinTypeName part of the save format.
void SaveWriter::operator()(const char* name, const std::map<BaseSkinType, std::int32_t>& field) {
    SaveJson obj = SaveJson::object();
    for (const auto& [k, v] : field)
        obj[BaseSkinTypeName(k)] = v;
    out_[name] = std::move(obj);
}

void SaveWriter::operator()(const char* name, const std::vector<std::int32_t>& field) {
    // An explicit array, so an empty list is stored as an empty array and not as null.
    SaveJson arr = SaveJson::array();
    for (auto v : field)
        arr.push_back(v);
    out_[name] = std::move(arr);
}

void SaveWriter::operator()(const char* name, const std::vector<bool>& field) {
    SaveJson arr = SaveJson::array();
    // Iterating a vector of bool yields proxy objects; the bool variable turns each into a plain
    // value for the JSON array.
    for (bool v : field)
        arr.push_back(v);
    out_[name] = std::move(arr);
}

void SaveWriter::operator()(const char* name, const BaseSaveInfo& nested) {
    out_[name] = nested.ToJson();
}

// A null record is written as JSON null instead of being left out, so later records keep their
// positions; SaveReader matches list elements by index.
void SaveWriter::WriteRecordList(const char* name, const std::vector<const BaseSaveInfo*>& records) {
    SaveJson arr = SaveJson::array();
    for (const BaseSaveInfo* r : records)
        arr.push_back(r ? r->ToJson() : SaveJson());
    out_[name] = std::move(arr);
}

} // namespace seatwise
