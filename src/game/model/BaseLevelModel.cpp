/*
 * Ties a level to its table rows and to the names of one play. Init fetches the clue and map rows
 * by MapID(), so a derived class must already know its map id; the map getters then read that row.
 * RefreshPersonName fills NameDictionary from PersonDatas, and GetPersionName reads only that
 * dictionary, so it finds nothing between Init and the next refresh.
 */
#include "game/model/BaseLevelModel.h"

#include "GameConfigurations.pb.h"
#include "engine/platform/Log.h"
#include "game/config/TableLookups.h"
#include "game/model/WorldModel.h"

#include <set>

namespace seatwise {

void BaseLevelModel::Init(const tables::GameConfigurations& tables) {
    InfoDatas = TableLookups::CluesOfMap(tables, MapID());
    MapData = TableLookups::FindMap(tables, MapID());
    NameDictionary.clear();
}

std::string BaseLevelModel::MapName() const {
    if (!MapData) {
        engine::LogError("level {} has no map row for map {}", ID(), MapID());
        return {};
    }
    return MapData->mapname();
}

bool BaseLevelModel::IsDifficult() const {
    return MapData && MapData->isdifficult();
}

float BaseLevelModel::GameTime() const {
    return MapData ? MapData->gametime() : 0.0f;
}

const tables::InfoData* BaseLevelModel::GetInfoStr(std::int32_t id) const {
    return TableLookups::FindClue(InfoDatas, id);
}

const PersonData* BaseLevelModel::GetPersonData(std::int32_t personId) const {
    if (!PersonDatas) return nullptr;
    for (const PersonData& p : *PersonDatas) {
        if (p.PersonID == personId) return &p;
    }
    return nullptr;
}

void BaseLevelModel::RefreshPersonName(const WorldModel& world) {
    NameDictionary.clear();
    if (!PersonDatas) return;
    // Names already given in this play, custom ones included, so random draws for later persons
    // avoid them.
    std::set<std::string> used;
    for (const PersonData& person : *PersonDatas) {
        std::string name;
        if (person.Name_Type != NameType::自定义) {
            // The check must come before the loop, which ends only when a draw yields a name
            // outside `used`.
            if (world.HasUnusedName(person.Name_Type, used)) {
                do {
                    name = world.GetNewName(person.Name_Type);
                } while (used.count(name));
            } else {
                // Drawing "until unused" would never end: the pool is too small for this level.
                engine::LogError("level {}: no unused name of kind {} left for person {}", ID(),
                                 static_cast<int>(person.Name_Type), person.PersonID);
                // A single draw without the uniqueness test, so this person still gets an entry,
                // possibly repeating another's name.
                name = world.GetNewName(person.Name_Type);
            }
        } else {
            name = person.CustomName;
            if (name.empty()) engine::LogError("自定义名称空白！");
        }
        used.insert(name);
        NameDictionary[person.PersonID] = name;
    }
}

std::string BaseLevelModel::GetPersionName(std::int32_t personId) const {
    auto it = NameDictionary.find(personId);
    if (it == NameDictionary.end()) {
        engine::LogError("level {}: person {} has no name in this play", ID(), personId);
        return {};
    }
    return it->second;
}

} // namespace seatwise
