/*
 * Keeps what each table must satisfy in one constant list, next to the small functions that turn a
 * row into the path of the resource it names. The functions take a generic Message and downcast
 * it, so each may only be given rows of the table it is listed under. Rules() owns the list; All()
 * and Find() hand out views into that same storage, never copies.
 */
#include "TableRules.h"

#include "GameConfigurations.pb.h"
#include "game/config/SkinIconPath.h"

namespace seatwise::tables_tool {
namespace {

using engine::ResourceKind;
using google::protobuf::Message;

// The paths below are formed as the game forms them when it loads the resource
// (the level scene, the story, skin and daily-challenge screens).
std::optional<std::string> MapPrefab(const Message& row) {
    // The cast is unchecked: a row of any other message type is undefined behaviour here.
    return "Map/" + static_cast<const tables::MapData&>(row).mapname();
}
std::optional<std::string> PlotPicture(const Message& row) {
    return "Icon/Plot/" + static_cast<const tables::PlotData&>(row).iconname();
}
std::optional<std::string> DayIcon(const Message& row) {
    // The number is written without padding, so map 7 gives "LevelIcon/7".
    return "LevelIcon/" + std::to_string(static_cast<const tables::DayLevelData&>(row).mapid());
}
// Bacon skins take their picture from ImageName; pans and hands from their ID.
std::optional<std::string> BaconPicture(const Message& row) {
    const auto& skin = static_cast<const tables::SkinData&>(row);
    // nullopt leaves the row out of this rule. That lets SkinData list two picture rules while
    // each row matches one of them at most.
    if (skin.skintype() != 0) return std::nullopt;
    return SkinIconPath(skin.skintype(), skin.id(), skin.imagename());
}
std::optional<std::string> PanOrHandPicture(const Message& row) {
    const auto& skin = static_cast<const tables::SkinData&>(row);
    // A row of type 3, say, matches neither this function nor BaconPicture and so names no picture
    // at all.
    if (skin.skintype() != 1 && skin.skintype() != 2) return std::nullopt;
    return SkinIconPath(skin.skintype(), skin.id(), skin.imagename());
}

const std::vector<TableRule>& Rules() {
    // Built on the first call and kept until the program ends, so pointers and spans into it stay
    // valid. Designated initialisers must follow the member order of TableRule; a member left out
    // is an empty list, meaning nothing to check.
    static const std::vector<TableRule> rules = {
        {.table = "LevelData", .needsRows = true, .required = {"ID", "MapID"}},
        {.table = "MapData",
         .needsRows = true,
         .required = {"MapID", "MapName", "IsDifficult", "GameTime"},
         .key = {"MapID"},
         .resources = {{"MapName", "map", ResourceKind::Json, MapPrefab}}},
        {.table = "InfoData",
         .needsRows = true,
         .required = {"MapID", "ID", "ConditionInfo", "NamePersonID", "ConditionPersonID"},
         .key = {"MapID", "ID"},
         .chinese = {"ConditionInfo"}},
        {.table = "NameData", .needsRows = true, .required = {"Type", "Name"}, .chinese = {"Name"}},
        {.table = "PlotData",
         .needsRows = true,
         .required = {"PlotID", "PlotTatle", "ADNum", "IconName"},
         .key = {"PlotID"},
         .chinese = {"PlotTatle"},
         .resources = {{"IconName", "picture", ResourceKind::Sprite, PlotPicture}}},
        {.table = "PlotLevelData",
         .needsRows = true,
         .required = {"PlotID", "MapID", "Name"},
         .chinese = {"Name"}},
        {.table = "DayLevelData",
         .needsRows = true,
         .required = {"MapID", "Value", "RewardType", "RewardNum"},
         .minValues = {{"Value", 2}},
         .resources = {{"MapID", "level icon", ResourceKind::Sprite, DayIcon}}},
        {.table = "SkinData",
         .needsRows = true,
         .required = {"ID", "Name", "SkinType", "UnlockType", "ImageName", "Grade", "UnlockTime", "ADTime"},
         .key = {"SkinType", "ID"},
         .chinese = {"Name"},
         .fixedWidth = {{"ImageName", 2}},
         .resources = {{"ImageName", "picture", ResourceKind::Sprite, BaconPicture},
                       {"ID", "picture", ResourceKind::Sprite, PanOrHandPicture}}},
        {.table = "WeekTaskData",
         .needsRows = true,
         .required = {"Id", "Info", "TaskType", "TargetValue", "RewardNum"},
         .key = {"Id"},
         .chinese = {"Info"},
         .wholeNumbers = {"RewardNum"}},
    };
    return rules;
}

} // namespace

std::span<const TableRule> TableRules::All() {
    return Rules();
}

const TableRule* TableRules::Find(std::string_view table) {
    // Iterates by reference because the address of the match is returned; a copy would dangle. The
    // comparison is exact, so "skindata" finds nothing.
    for (const TableRule& rule : Rules()) {
        if (rule.table == table) return &rule;
    }
    return nullptr;
}

} // namespace seatwise::tables_tool
