#pragma once
// Writes what the game loads from the level sources: the level, map, clue,
// name, chapter and daily sheets (CSV in the tables sheet format) and one map
// prefab "Map/<MapName>.json" per level.
#include "Campaign.h"

#include <string>
#include <vector>

namespace levels {

class ContentExport {
public:
    // Returns the files written.
    static std::vector<std::string> WriteSheets(const Campaign& campaign, const std::string& outDir);
    static std::vector<std::string> WritePrefabs(const Campaign& campaign, const std::string& assetDir);
    // The prefab of one level (the scene is the level's own, from the scenes folder).
    static std::string MapPrefab(const game::solver::LevelFile& level, const game::solver::SceneFile& scene);
    static std::string CsvCell(const std::string& text);
};

} // namespace levels
