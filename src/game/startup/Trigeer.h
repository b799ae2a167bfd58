#pragma once
#include "engine/core/Cloneable.h"

namespace seatwise {

// A component with no behaviour (a marker the resources may carry).
class Trigeer : public engine::Cloneable<Trigeer> {
public:
    static constexpr const char* kTypeName = "Trigeer";
    Trigeer() = default;
};

} // namespace seatwise
