/*
 * On waking, finds the "Floor" child after the base seat's set-up.
 */
#include "game/puzzle/ReadySeat.h"
#include "game/ui/PanelChildren.h"

namespace seatwise {

void ReadySeat::Awake() {
    BaseSeat::Awake();
    floor_ = PanelChildren(*GetGameObject(), kTypeName).Object("Floor");
}

} // namespace seatwise
