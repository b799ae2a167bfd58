#pragma once
// The screens shown now, as the monkey sees them: the open panels (in the
// order they opened), and the screens of the game's "UI/" prefabs put directly
// under the interface's "Root" without the panel manager (the advert network's
// house advert). The one on top is the last panel opened, unless such a
// screen's canvas sorts above every open panel.
#include <set>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace seatwise {

struct ShownScreens {
    std::vector<std::string> names;
    std::string top; // empty when nothing is shown
    engine::GameObject* topObject = nullptr;
    bool topIsPanel = false; // a panel of the panel manager (else a screen put up without it)

    // `known`: the names of the prefabs in "UI/".
    static ShownScreens Now(const std::set<std::string>& known);
};

} // namespace seatwise
