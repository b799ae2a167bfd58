#pragma once
// The preview of one level as a designer checks it: the map the game loads
// (furniture art, numbered chairs, the given persons' portraits on their seats,
// or with `solution` every person on its own seat), the cards of the persons
// still to place with their names, and the clue texts with the names filled
// in, drawn with the game's font by the headless software renderer.
#include "WorldSnapshot.h"

#include "game/puzzle/solver/LevelSource.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace levels {

struct PreviewOptions {
    bool solution = false;
    float pixelsPerUnit = 50; // 13.2 world units across: 660 pixels
};

struct PreviewResult {
    Surface image;
    std::vector<std::string> names;    // per person, in the level's person order
    std::vector<std::string> clues;    // the clue texts with the names filled in
    std::vector<std::string> warnings; // e.g. characters the font cannot draw
};

class LevelPreview {
public:
    // The names of one play, drawn as the game draws them: persons in list order, a random unused
    // name of the person's pool, or the custom name. Throws SourceError when a pool runs out.
    static std::vector<std::string> DrawNames(const game::solver::Puzzle& puzzle,
                                              const std::map<int, std::vector<std::string>>& pools,
                                              engine::Random& random);
    // The clue texts with the persons' names in place of the "*".
    static std::vector<std::string> ClueTexts(const game::solver::Puzzle& puzzle,
                                              const std::vector<std::string>& names);
    // Renders the level; the asset root (with the game's font) must be set. Throws on failure.
    static PreviewResult Render(const game::solver::LevelFile& level, const game::solver::SceneFile& scene,
                                const std::vector<std::string>& names, const PreviewOptions& options);
};

} // namespace levels
