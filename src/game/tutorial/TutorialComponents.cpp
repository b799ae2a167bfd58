/*
 * Registers TutorialPanel through RegisterPanel, and the two tap catchers, EventPermeate and
 * CamEventPermeate, through RegisterPlain.
 */
#include "game/tutorial/TutorialComponents.h"

#include "game/tutorial/CamEventPermeate.h"
#include "game/tutorial/EventPermeate.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/ui/PanelRegistry.h"
#include "game/util/RegisterPlain.h"

namespace seatwise {

void RegisterTutorialComponents() {
    RegisterPanel<TutorialPanel>();
    RegisterPlain<EventPermeate>();
    RegisterPlain<CamEventPermeate>();
}

} // namespace seatwise
