#pragma once
// Gives every person of a level a random portrait of its kind, no two alike.
// A folder with fewer portraits than the persons drawing from it is an error,
// reported before anything is changed.
#include "Puzzle.h"

#include "engine/platform/Random.h"

#include <map>
#include <string>
#include <vector>

namespace game::solver {

class PortraitAssigner {
public:
    // Portrait names (file stems) per folder, e.g. "Mao" → {"Mao_1", …}.
    using Catalogue = std::map<std::string, std::vector<std::string>>;

    // Reads "Icon/Character/<Folder>/" under an asset root: every .svg or .png.
    static Catalogue ReadFolders(const std::string& assetRoot);
    // Assigns in person order; on error returns false, explains in `why` and leaves the persons as they were.
    static bool Assign(std::vector<Person>& persons, const Catalogue& catalogue, engine::Random& random,
                       std::string& why);
};

} // namespace game::solver
