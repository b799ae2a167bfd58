/*
 * Keeps a condition and a start function; Start runs the start function if set, and the condition
 * is not called here.
 */
#include "game/tutorial/TutorialCondition.h"

namespace seatwise {

TutorialCondition::TutorialCondition(TutorialPanel* owner, std::function<bool()> condition,
                                     std::function<void()> start)
    : BaseTutorial(owner), func(std::move(condition)), onStart(std::move(start)) {}

void TutorialCondition::Start() {
    if (onStart) onStart();
}

} // namespace seatwise
