#pragma once
// Writes what the game loads from the level sources: the level, map, clue,
// name, chapter and daily sheets (CSV in the tables sheet format) and one map
// prefab "Map/<MapName>.json" and room picture "LevelIcon/<map id>" per level. A level whose room does not
// fit the screen between the HUD and the tray (see RoomFit) is refused with the map and what is cut.
#include "Campaign.h"
#include "RoomSigns.h"
#include "game/puzzle/solver/RoomFit.h"

#include <string>
#include <vector>

namespace levels {

class ContentExport {
public:
    // Returns the files written.
    static std::vector<std::string> WriteSheets(const Campaign& campaign, const std::string& outDir);
    static std::vector<std::string> WritePrefabs(const Campaign& campaign, const std::string& assetDir);
    // The room picture "LevelIcon/<map id>" of every level that has none in `artDir` (the committed
    // art): its scene's picture, the one of the daily row played in that scene. The home screen shows
    // the picture of the level its start button plays.
    static std::vector<std::string> WritePictures(const Campaign& campaign, const std::string& artDir,
                                                  const std::string& assetDir);
    // What the game reasons with at run time: "Puzzles/<MapName>.json" per level (its persons and
    // clues, for explaining wrong drops), and per room of the scenes folder "Rooms/<scene>.json" (seats
    // and relations) with its empty map prefab "Map/Room_<scene>.json", plus "Rooms/Index.json" listing
    // the rooms (with their picture) and the portraits per folder found under `portraitRoot`, from
    // which the day's puzzle is made.
    static std::vector<std::string> WriteRooms(const Campaign& campaign, const std::string& assetDir,
                                               const std::string& portraitRoot);
    // The prefab name of a room's empty map.
    static std::string RoomMapName(const std::string& scene) { return "Room_" + scene; }
    // The prefab of one level (the scene is the level's own, from the scenes folder).
    static std::string MapPrefab(const game::solver::LevelFile& level, const game::solver::SceneFile& scene);
    static std::string CsvCell(const std::string& text);
    // What the camera must show of a level: every seat with its seated card and name, every sign and
    // every piece of art but the backdrop (the floor at the lowest draw order, which may run under
    // the HUD and the tray).
    static std::vector<game::solver::RoomBox> RoomBoxes(const game::solver::LevelFile& level,
                                                        const game::solver::SceneFile& scene);
    // One line per cut box and screen shape, naming the map; empty when the room fits.
    static std::vector<std::string> FitProblems(const game::solver::LevelFile& level,
                                                const game::solver::SceneFile& scene);
};

} // namespace levels
