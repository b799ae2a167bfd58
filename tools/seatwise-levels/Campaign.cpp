/*
 * Reads campaign.json and names.json into one Campaign, loads the level files the campaign names,
 * and checks rules that no single level can show. Load stops with an exception at the first field
 * it cannot use, because later steps build on it. Validate works on a loaded Campaign and goes on
 * after a broken rule, so one run reports as many messages as possible. It looks levels up with
 * at(), which relies on Load having put each main, chapter and daily key into the levels map.
 */
#include "Campaign.h"

#include "game/puzzle/solver/PersonKinds.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <set>

namespace levels {
namespace fs = std::filesystem;
using game::solver::LevelSource;
using game::solver::NameType;
using game::solver::PersonKinds;
using game::solver::SourceError;
using nlohmann::json;

namespace {

// Reads a required key and turns both ways it can fail into a SourceError that names the file and
// the key. Callers need no checks of their own for absence or type, but ranges and sizes are still
// theirs to test.
template <typename T> T Field(const json& obj, const char* key, const std::string& file) {
    if (!obj.is_object() || !obj.contains(key))
        throw SourceError(fmt::format("{}: \"{}\" is missing", file, key));
    try {
        return obj.at(key).get<T>();
    } catch (const json::exception&) {
        throw SourceError(fmt::format("{}: \"{}\" has the wrong type", file, key));
    }
}

// The currencies a reward may name, by their index in the game's currency list.
std::optional<int> CurrencyIndex(const std::string& name) {
    // The position is the value stored in DailyRow::rewardType and later exported, so "Diamond"
    // gives 1. Reordering the list would change what existing campaigns pay; a new currency goes
    // at the end, and the loop bound of 5 grows with it.
    static const char* const kNames[] = {"Coin", "Diamond", "ADTicket", "Prop_Seat", "Prop_Condition"};
    for (int i = 0; i < 5; ++i)
        if (name == kNames[i]) return i;
    // The match is exact, so "diamond" in lower case ends here and Load rejects the row.
    return std::nullopt;
}

// The resource comes without its extension: "LevelIcon/12" is found as LevelIcon/12.svg or
// LevelIcon/12.png, and either one is enough.
bool Exists(const std::string& root, const std::string& resource) {
    for (const char* ext : {".svg", ".png"})
        if (fs::exists(fs::path(root) / (resource + ext))) return true;
    return false;
}

} // namespace

std::string Campaign::LevelPath(const std::string& level) const {
    // The key may hold a folder: "main/048" becomes main/048.json below levelsDir.
    return (fs::path(levelsDir) / (level + ".json")).string();
}

// The levels are loaded last because the set of keys is complete only after the main list, the
// chapters and the daily rows have been read.
Campaign Campaign::Load(const std::string& levelsDir) {
    Campaign c;
    c.levelsDir = levelsDir;
    const std::string file = (fs::path(levelsDir) / "campaign.json").string();
    json doc = LevelSource::ReadJson(file);
    c.main = Field<std::vector<std::string>>(doc, "main", file);
    for (const auto& ch : Field<json>(doc, "chapters", file)) {
        Chapter chapter;
        chapter.id = Field<int>(ch, "id", file);
        chapter.title = Field<std::string>(ch, "title", file);
        chapter.icon = Field<std::string>(ch, "icon", file);
        // The sign of this count and of the rewards below is not tested here; Validate reports
        // negative ones.
        chapter.adNum = Field<int>(ch, "adNum", file);
        const json reward = Field<json>(ch, "reward", file);
        chapter.adTicket = Field<int>(reward, "ADTicket", file);
        chapter.propSeat = Field<int>(reward, "Prop_Seat", file);
        chapter.propCondition = Field<int>(reward, "Prop_Condition", file);
        for (const auto& l : Field<json>(ch, "levels", file))
            chapter.levels.push_back(
                {Field<std::string>(l, "level", file), Field<std::string>(l, "name", file)});
        c.chapters.push_back(std::move(chapter));
    }
    for (const auto& d : Field<json>(doc, "daily", file)) {
        auto rate = Field<std::vector<float>>(d, "rate", file);
        // The size must be tested before rate[0] and rate[1] are read. Whether the two bounds make
        // sense is left to Validate.
        if (rate.size() != 2) throw SourceError(file + ": every daily row needs \"rate\": [low, high]");
        DailyRow row{Field<std::string>(d, "level", file), rate[0], rate[1]};
        // The win's reward: one currency and its amount, {"Diamond": 50}.
        const json reward = Field<json>(d, "reward", file);
        // With exactly one entry, begin() is that entry and its key is the currency. An empty
        // object would leave begin() nothing to point at.
        if (!reward.is_object() || reward.size() != 1)
            throw SourceError(file + ": every daily row needs \"reward\": {\"<currency>\": amount}");
        const auto type = CurrencyIndex(reward.begin().key());
        if (!type) throw SourceError(fmt::format("{}: \"{}\" is not a currency", file, reward.begin().key()));
        row.rewardType = *type;
        row.rewardNum = Field<int>(reward, reward.begin().key().c_str(), file);
        c.daily.push_back(std::move(row));
    }
    const std::string namesFile = (fs::path(levelsDir) / "names.json").string();
    json names = LevelSource::ReadJson(namesFile);
    for (auto it = names.begin(); it != names.end(); ++it) {
        // This list is no pool to draw from, so it is taken out before its key is parsed as a name
        // type.
        if (it.key() == "custom") {
            c.specialNames = it.value().get<std::vector<std::string>>();
            continue;
        }
        // The custom type is refused as a pool because its persons carry their own customName and
        // draw nothing.
        auto type = PersonKinds::ParseNameType(it.key());
        if (!type || *type == NameType::自定义)
            throw SourceError(fmt::format("{}: \"{}\" is not a name pool type", namesFile, it.key()));
        c.names[static_cast<int>(*type)] = it.value().get<std::vector<std::string>>();
    }
    // The keys of the three lists are simply strung together. Repeats are harmless, since the
    // loading loop skips a key it already has.
    std::vector<std::string> all = c.main;
    for (const auto& ch : c.chapters)
        for (const auto& l : ch.levels)
            all.push_back(l.level);
    for (const auto& d : c.daily)
        all.push_back(d.level);
    const std::string scenes = (fs::path(levelsDir) / "scenes").string();
    // A level that is both a main level and a daily row is read once and shared through its key.
    for (const auto& level : all)
        if (!c.levels.count(level))
            c.levels.emplace(level, LevelSource::LoadLevel(c.LevelPath(level), scenes));
    return c;
}

// The pools are walked first because the custom-name check in the level loop needs the union of
// all of them. Checks that look for files are skipped when assetRoot is empty; the others still
// run.
std::vector<std::string> Campaign::Validate(const std::string& assetRoot) const {
    std::vector<std::string> errors;
    std::map<int, std::string> byId;
    std::map<std::string, std::string> byName;
    std::set<std::string> pool;
    for (const auto& [type, list] : names) {
        // Started anew for each pool, so a name that stands in two different pools is not
        // reported, while pool collects the names of them all.
        std::set<std::string> seen;
        for (const auto& n : list) {
            if (n.empty()) errors.push_back(fmt::format("names.json: an empty name in pool {}", type));
            if (!seen.insert(n).second)
                errors.push_back(fmt::format("names.json: \"{}\" appears twice in one pool", n));
            pool.insert(n);
        }
    }
    for (const auto& [key, level] : levels) {
        // When the id is taken, emplace changes nothing and returns the entry of the first level
        // that used it. Three levels sharing one id therefore give two messages, both naming that
        // first level in key order.
        if (auto [it, fresh] = byId.emplace(level.mapId, key); !fresh)
            errors.push_back(fmt::format("{} and {} both use map id {}", it->second, key, level.mapId));
        if (auto [it, fresh] = byName.emplace(level.mapName, key); !fresh)
            errors.push_back(fmt::format("{} and {} both use map name {}", it->second, key, level.mapName));
        // Random names are drawn until unused: a pool smaller than the persons needing it never ends.
        std::map<int, int> need;
        // Both collections belong to one level: the same custom name may return in another level,
        // and each level may draw on the full pools again.
        std::set<std::string> custom;
        for (const auto& p : level.puzzle.persons) {
            if (p.nameType == NameType::自定义) {
                if (!custom.insert(p.customName).second)
                    errors.push_back(
                        fmt::format("{}: the custom name \"{}\" is used twice", key, p.customName));
                if (pool.count(p.customName))
                    errors.push_back(fmt::format("{}: the custom name \"{}\" is also in the name pool", key,
                                                 p.customName));
            } else {
                ++need[static_cast<int>(p.nameType)];
            }
            if (!assetRoot.empty() && !p.icon.empty()) {
                std::string folder{PersonKinds::PortraitFolder(static_cast<int>(p.kind))};
                if (!Exists(assetRoot, "Icon/Character/" + folder + "/" + p.icon))
                    errors.push_back(
                        fmt::format("{}: person {} has portrait \"{}\", which is not in Icon/Character/{}",
                                    key, p.number, p.icon, folder));
            }
            // Runs without an asset root too, since a missing portrait name can be seen from the
            // level alone.
            if (p.icon.empty())
                errors.push_back(
                    fmt::format("{}: person {} has no portrait (run assign-portraits)", key, p.number));
        }
        for (const auto& [type, count] : need) {
            auto it = names.find(type);
            // A type with no list in names.json counts as a pool of 0. With 5 names in a pool, a
            // level with 5 persons of that type passes and one with 6 is reported.
            int have = it == names.end() ? 0 : static_cast<int>(it->second.size());
            if (have < count)
                errors.push_back(fmt::format("{}: {} persons draw names of type {} but the pool has {}", key,
                                             count, PersonKinds::NameTypeName(static_cast<NameType>(type)),
                                             have));
        }
    }
    // The first-time tutorials name persons and seats of the first three main levels.
    auto mainLevel = [&](std::size_t n) -> const game::solver::LevelFile* {
        // n counts from 1, so mainLevel(3) reads main[2]. A campaign with fewer main levels gives
        // null, and the caller skips the check.
        return n <= main.size() ? &levels.at(main[n - 1]) : nullptr;
    };
    if (const auto* first = mainLevel(1)) {
        for (const auto& p : first->puzzle.persons) {
            // The two flags must differ. Person 7 with given true equals toPlace true and is
            // reported; person 3 with given true against toPlace false is right.
            bool toPlace = p.number == 7 || p.number == 8;
            if (p.given == toPlace)
                errors.push_back(fmt::format(
                    "main level 1: person {} must be {} (the drag tutorial places persons 7 and 8)", p.number,
                    toPlace ? "still to place" : "given"));
        }
        // The loop above sees only persons that exist, so a level without person 7 or 8 would pass
        // it. IndexOf is negative for a number that is not there.
        if (first->puzzle.IndexOf(7) < 0 || first->puzzle.IndexOf(8) < 0)
            errors.push_back("main level 1 needs persons 7 and 8");
    } else {
        errors.push_back("there are no main levels");
    }
    if (const auto* third = mainLevel(3)) {
        bool open = false;
        // front() needs at least one clue; a level with none leaves open false and is reported.
        // The clue yields person numbers, which IndexOf turns into positions in persons.
        if (!third->puzzle.clues.empty())
            for (int n : third->puzzle.clues.front().ConditionPersonIDs(third->puzzle))
                open = open || !third->puzzle.persons[third->puzzle.IndexOf(n)].given;
        if (!open)
            errors.push_back(
                "main level 3: its first clue must involve a person still to place (clue-prop tutorial)");
    }
    std::set<int> chapterIds;
    for (const auto& ch : chapters) {
        if (!chapterIds.insert(ch.id).second)
            errors.push_back(fmt::format("chapter id {} is used twice", ch.id));
        if (ch.levels.empty()) errors.push_back(fmt::format("chapter {} has no levels", ch.id));
        if (ch.adNum < 0 || ch.adTicket < 0 || ch.propSeat < 0 || ch.propCondition < 0)
            errors.push_back(fmt::format("chapter {}: advert count and rewards may not be negative", ch.id));
        if (!assetRoot.empty() && !Exists(assetRoot, "Icon/Plot/" + ch.icon))
            errors.push_back(
                fmt::format("chapter {}: picture \"Icon/Plot/{}\" does not exist", ch.id, ch.icon));
    }
    if (daily.empty()) errors.push_back("the daily challenge needs at least one row");
    for (const auto& d : daily) {
        // Written as the negation of the valid range, so a NaN bound, for which every comparison
        // is false, is reported too. Equal bounds are allowed.
        if (!(d.low >= 0 && d.low <= d.high && d.high <= 1))
            errors.push_back(fmt::format(
                "daily row {}: the clear-rate range must satisfy 0 <= low <= high <= 1", d.level));
        if (d.rewardNum <= 0)
            errors.push_back(fmt::format("daily row {}: the reward must be above 0", d.level));
        // The picture is named by the level's map id, not by its key in the campaign.
        int mapId = levels.at(d.level).mapId;
        if (!assetRoot.empty() && !Exists(assetRoot, "LevelIcon/" + std::to_string(mapId)))
            errors.push_back(
                fmt::format("daily row {}: picture \"LevelIcon/{}\" does not exist", d.level, mapId));
    }
    return errors;
}

} // namespace levels
