#pragma once
// Whether the pointer is over the interface, for world objects that must not
// react to a tap that an interface control took.
#include <string_view>

namespace seatwise {

class InputExtension {
public:
    // True when the top interface graphic under the pointer's last position was found by a graphic
    // raycaster and its object's name does not start with `filter` (an empty filter excludes
    // nothing); false when nothing of the interface is under the pointer, or no pointer has been seen.
    static bool IsMouseRaycastUI(std::string_view filter);
};

} // namespace seatwise
