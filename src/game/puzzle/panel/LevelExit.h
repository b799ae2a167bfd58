#pragma once
// The ways out of a finished or lost level. Every one closes the result
// panel that asked, the in-level panel and the home panel (which stays open
// under a level) and goes through the home scene; a restart or a next level
// sets DataContral::Options().IsStartFast so the new home panel starts it by itself.
#include "game/model/CurrencyType.h"

namespace seatwise {

class LevelExit {
public:
    // Home; the home panel reopens the screen the level was started from (a story chapter).
    static void GoHome();
    // The current level of `levelType` again (after a win: the next one), straight from the home scene.
    static void StartAgain(LevelType levelType);
    // The level scene again without the home scene (the skip advert); the result panels and the
    // in-level panel close, the home panel stays.
    static void ReloadLevel(LevelType levelType);
    // The in-level panel, the home panel and any result panel still open, closed with destruction.
    static void CloseLevelPanels();
    // The current world's level type (main when there is no world).
    static LevelType CurrentLevelType();
};

} // namespace seatwise
