/*
 * Loads a level's puzzle from JSON and keeps it on the level model. Of reads the file named after
 * the map, has Room parse the scene it names, and parses the level against that room. A failure
 * gives null and stores nothing, so the next call tries again.
 */
#include "game/puzzle/LevelPuzzle.h"

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/model/BaseLevelModel.h"
#include "game/puzzle/solver/LevelSource.h"

#include <nlohmann/json.hpp>

namespace seatwise {

std::shared_ptr<const game::solver::SceneFile> LevelPuzzle::Room(const std::string& name) {
    const std::string path = "Rooms/" + name;
    auto document = engine::Resources::LoadJson(path);
    if (!document) return nullptr;
    // A parse error is logged and turned into null, so Of sees a missing and an unreadable room
    // alike.
    try {
        return std::make_shared<const game::solver::SceneFile>(
            game::solver::LevelSource::ParseScene(*document, path));
    } catch (const std::exception& e) {
        engine::LogError("room \"{}\" cannot be read: {}", path, e.what());
        return nullptr;
    }
}

std::shared_ptr<const game::solver::Puzzle> LevelPuzzle::Of(BaseLevelModel& level) {
    if (level.SolverPuzzle) return level.SolverPuzzle;
    const std::string path = "Puzzles/" + level.MapName();
    auto document = engine::Resources::LoadJson(path);
    if (!document) return nullptr;
    try {
        const std::string scene = document->value("scene", std::string{});
        auto room = Room(scene);
        if (!room) return nullptr;
        auto puzzle = std::make_shared<game::solver::Puzzle>(
            game::solver::LevelSource::ParseLevel(*document, path, *room).puzzle);
        if (auto errors = puzzle->ValidateShape(); !errors.empty()) {
            engine::LogError("level puzzle \"{}\": {}", path, errors.front());
            return nullptr;
        }
        // Stored only after ValidateShape reports no error, which lets later calls return it
        // unchecked.
        level.SolverPuzzle = puzzle;
    } catch (const std::exception& e) {
        engine::LogError("level puzzle \"{}\" cannot be read: {}", path, e.what());
    }
    return level.SolverPuzzle;
}

} // namespace seatwise
