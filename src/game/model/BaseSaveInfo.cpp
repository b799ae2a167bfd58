/*
 * Turns saved records into JSON and back, leaving the field list to each record's ReadFields and
 * WriteFields.
 */
#include "game/model/BaseSaveInfo.h"

#include "game/model/SaveReader.h"
#include "game/model/SaveWriter.h"

#include <nlohmann/json.hpp>

namespace seatwise {

void BaseSaveInfo::Fill(const SaveJson& source, std::vector<std::string>& problems) {
    Fill(source, problems, TypeName());
}

void BaseSaveInfo::Fill(const SaveJson& source, std::vector<std::string>& problems, const std::string& path) {
    InitDefault();
    // Null counts as "nothing stored": the defaults set above stay and no problem is reported.
    if (source.is_null()) return;
    if (!source.is_object()) {
        problems.push_back(path + ": expected an object, found " + Shown(source));
        return;
    }
    // The reader extends `path` in its messages, so nested problems stay traceable.
    SaveReader reader(source, problems, path);
    ReadFields(reader);
}

SaveJson BaseSaveInfo::ToJson() const {
    SaveJson out = SaveJson::object();
    SaveWriter writer(out);
    WriteFields(writer);
    return out;
}

} // namespace seatwise
