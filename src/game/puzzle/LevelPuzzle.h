#pragma once
// The running level as the solver reads it: the room's seats and relations
// ("Rooms/<scene>") and the level's persons and clues ("Puzzles/<MapName>"),
// both written by the level tool's export. Read once per level model and kept
// there; a missing or broken file is logged and gives nothing (the level still
// plays, only without explanations).
#include <memory>
#include <string>

namespace game::solver {
class Puzzle;
struct SceneFile;
} // namespace game::solver

namespace seatwise {

class BaseLevelModel;

class LevelPuzzle {
public:
    static std::shared_ptr<const game::solver::Puzzle> Of(BaseLevelModel& level);
    // The room "Rooms/<name>", or nothing (logged).
    static std::shared_ptr<const game::solver::SceneFile> Room(const std::string& name);
};

} // namespace seatwise
