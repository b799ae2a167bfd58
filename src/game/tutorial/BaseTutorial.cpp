/*
 * Holds the owner in a Ref, so a step can outlive its panel.
 */
#include "game/tutorial/BaseTutorial.h"

#include "game/tutorial/TutorialPanel.h"

namespace seatwise {

BaseTutorial::BaseTutorial(TutorialPanel* owner) : panel(owner) {}

TutorialPanel* BaseTutorial::Panel() const {
    return panel.Get();
}

} // namespace seatwise
