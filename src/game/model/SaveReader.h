#pragma once
// Reads a stored record (a JSON object) field by field onto a defaulted record,
// following the loading rules of BaseSaveInfo::Fill. A value of the wrong type
// is never guessed at: the field keeps its default and the reader notes why.
#include "game/model/BaseSaveInfo.h"
#include "game/model/BaseSkinType.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace seatwise {

// A stored value as short text for a problem line.
std::string Shown(const SaveJson& value);

class SaveReader {
public:
    SaveReader(const SaveJson& source, std::vector<std::string>& problems, std::string path);

    void operator()(const char* name, std::int32_t& field);
    void operator()(const char* name, std::int64_t& field);
    void operator()(const char* name, bool& field);
    void operator()(const char* name, float& field);
    void operator()(const char* name, std::string& field);
    void operator()(const char* name, std::map<std::string, std::int32_t>& field);
    void operator()(const char* name, std::map<std::string, bool>& field);
    void operator()(const char* name, std::map<std::int32_t, std::int32_t>& field);
    void operator()(const char* name, std::map<BaseSkinType, std::int32_t>& field);
    void operator()(const char* name, std::vector<std::int32_t>& field);
    void operator()(const char* name, std::vector<bool>& field);
    void operator()(const char* name, BaseSaveInfo& nested);

    // A list of records: element k of a non-empty stored list fills element k,
    // appending a new record where the default list is shorter.
    template <typename R> void operator()(const char* name, std::vector<std::shared_ptr<R>>& list) {
        ReadRecordList(name, [&list](std::size_t k) -> BaseSaveInfo& {
            if (k >= list.size()) list.push_back(std::make_shared<R>());
            return *list[k];
        });
    }

    // Notes a problem with a field of this record.
    void Problem(const std::string& field, const std::string& what);
    const std::string& Path() const { return path_; }

private:
    // The stored value of the field, or nullptr when it is absent or null.
    const SaveJson* Value(const char* name) const;
    template <typename K, typename V, typename KeyOf, typename ValueOf>
    void ReadMap(const char* name, std::map<K, V>& field, KeyOf keyOf, ValueOf valueOf);
    void ReadRecordList(const char* name, const std::function<BaseSaveInfo&(std::size_t)>& elementAt);

    const SaveJson& source_;
    std::vector<std::string>& problems_;
    std::string path_;
};

} // namespace seatwise
