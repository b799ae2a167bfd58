#pragma once
// Strength of a haptic tap.
#include <cstdint>

namespace seatwise {

enum class TapticType : std::int32_t { Min = 0, Medium = 1, Max = 2 };

} // namespace seatwise
