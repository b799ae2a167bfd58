/*
 * Runs the base seat's set-up first, then looks up and keeps the child "Floor".
 */
#include "game/puzzle/ReadySeat.h"

namespace seatwise {

void ReadySeat::Awake() {
    BaseSeat::Awake();
    floor_ = GetGameObject()->FindChecked("Floor");
}

} // namespace seatwise
