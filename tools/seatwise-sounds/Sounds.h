#pragma once
// The recipes of the game's music and sound effects, by the names the game plays them under.
#include "Synth.h"

#include <functional>
#include <string>
#include <vector>

namespace sounds {

struct Recipe {
    std::string name; // the clip's name; the file is "<name>.wav"
    std::function<Buffer()> make;
};

std::vector<Recipe> AllRecipes();

} // namespace sounds
