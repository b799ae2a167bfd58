#pragma once
// The ways out of a finished or lost level. Every one closes the panels open
// over the level — the result panel that asked, the in-level panel, and any
// other the player opened over it (the settings, the leave dialog, a prop or
// advert dialog) — and the home panel (which stays open under a level), and
// goes through the home scene; a restart or a next level sets
// DataContral::Options().IsStartFast so the new home panel starts it by itself.
#include "game/model/CurrencyType.h"

namespace seatwise {

class LevelExit {
public:
    // Home; the home panel reopens the screen the level was started from (a story chapter).
    static void GoHome();
    // The current level of `levelType` again (after a win: the next one), straight from the home scene.
    static void StartAgain(LevelType levelType);
    // The level scene again without the home scene (the skip advert); the home panel stays under it.
    static void ReloadLevel(LevelType levelType);
    // Every open panel but the tutorial overlay (which closes when its tutorial is done), and the
    // home panel too unless `keepHome`, closed with destruction, the last opened first. A panel left
    // open would outlive its level under the next screens, and opening its type again would only
    // show it there, hidden.
    static void CloseLevelPanels(bool keepHome = false);
    // The current world's level type (main when there is no world).
    static LevelType CurrentLevelType();
};

} // namespace seatwise
