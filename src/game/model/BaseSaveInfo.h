#pragma once
// Base of every saved record. A record is stored as one JSON object whose keys
// are the record's field names, so a designer can read a save. Loading copies a
// stored object onto a freshly defaulted record (Fill): fields the stored
// object lacks keep their defaults, which is how saves of older versions gain
// new fields.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace seatwise {

using SaveJson = nlohmann::ordered_json;
class SaveReader;
class SaveWriter;

class BaseSaveInfo {
public:
    virtual ~BaseSaveInfo() = default;

    // Sets every field to its default.
    virtual void InitDefault() = 0;
    // The record's type name, which is also its store key ("PlayerInfo").
    virtual const char* TypeName() const = 0;

    // Copies the stored record `source` onto this one (after InitDefault), by
    // field name: absent or null fields keep the default; a non-empty list
    // replaces the default (lists of records are filled element by element);
    // nested records are filled; numbers, flags, texts and maps replace.
    // A value of the wrong type keeps the default and is described in `problems`
    // (with its path, e.g. "PlayerInfo.WorldInfos[0].CurrentLevel").
    void Fill(const SaveJson& source, std::vector<std::string>& problems);
    void Fill(const SaveJson& source, std::vector<std::string>& problems, const std::string& path);

    SaveJson ToJson() const;

    // Field visits; each record implements both with one field list.
    virtual void ReadFields(SaveReader& reader) = 0;
    virtual void WriteFields(SaveWriter& writer) const = 0;
};

} // namespace seatwise
