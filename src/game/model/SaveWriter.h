/*
 * Collects the fields of a record into a JSON object owned by the caller. It is called like a
 * function with a name and a value, which lets a record pass each field to it from one shared
 * field list, and overload resolution picks the conversion.
 */
#pragma once
// Writes a record's fields into a JSON object under their field names.
#include "game/model/BaseSaveInfo.h"
#include "game/model/BaseSkinType.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace seatwise {

class SaveWriter {
public:
    // Only a reference to the object is kept, so it must outlive the writer.
    explicit SaveWriter(SaveJson& out) : out_(out) {}

    void operator()(const char* name, std::int32_t field);
    void operator()(const char* name, std::int64_t field);
    void operator()(const char* name, bool field);
    void operator()(const char* name, float field);
    void operator()(const char* name, const std::string& field);
    void operator()(const char* name, const std::map<std::string, std::int32_t>& field);
    void operator()(const char* name, const std::map<std::string, bool>& field);
    void operator()(const char* name, const std::map<std::int32_t, std::int32_t>& field);
    void operator()(const char* name, const std::map<BaseSkinType, std::int32_t>& field);
    void operator()(const char* name, const std::vector<std::int32_t>& field);
    void operator()(const char* name, const std::vector<bool>& field);
    void operator()(const char* name, const BaseSaveInfo& nested);

    template <typename R> void operator()(const char* name, const std::vector<std::shared_ptr<R>>& list) {
        // Borrowed base pointers let one non-template function write lists of every record type;
        // the shared pointers in the list keep the records alive during the call.
        std::vector<const BaseSaveInfo*> records;
        for (const auto& r : list)
            records.push_back(r.get());
        WriteRecordList(name, records);
    }

private:
    void WriteRecordList(const char* name, const std::vector<const BaseSaveInfo*>& records);

    SaveJson& out_;
};

} // namespace seatwise
