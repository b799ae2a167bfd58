#pragma once
// The game's content as a whole: which level files are the main levels (in
// order), the story chapters and the daily-challenge rotation, and the name
// pool. Checks the rules that span levels (unique map ids, tutorial levels,
// enough names for every level).
#include "game/puzzle/solver/LevelSource.h"

#include <map>
#include <string>
#include <vector>

namespace levels {

struct ChapterLevel {
    std::string level; // level file, relative to the levels folder, without ".json"
    std::string name;
};

struct Chapter {
    int id = 0;
    std::string title, icon;
    int adNum = 0, adTicket = 0, propSeat = 0, propCondition = 0;
    std::vector<ChapterLevel> levels;
};

struct DailyRow {
    std::string level;
    float low = 0, high = 0; // clear-rate range shown
    int rewardType = 1;      // CurrencyType paid for the win (named in campaign.json)
    int rewardNum = 0;
};

struct Campaign {
    std::string levelsDir; // folder holding campaign.json, names.json, scenes/ and the level folders
    std::vector<std::string> main;
    std::vector<Chapter> chapters;
    std::vector<DailyRow> daily;
    std::map<int, std::vector<std::string>> names;         // NameType value → names
    std::vector<std::string> specialNames;                 // custom names for special characters
    std::map<std::string, game::solver::LevelFile> levels; // every level the campaign names

    static Campaign Load(const std::string& levelsDir);
    std::string LevelPath(const std::string& level) const;
    // Rules across levels; empty when all hold. `assetRoot` (may be empty) lets
    // it check that portraits and pictures exist.
    std::vector<std::string> Validate(const std::string& assetRoot) const;
};

} // namespace levels
