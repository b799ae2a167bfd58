/*
 * Converts skin kinds to and from their names; parsing compares against the naming function, so
 * the two directions cannot drift apart.
 */
#include "game/model/BaseSkinType.h"

namespace seatwise {

std::string BaseSkinTypeName(BaseSkinType type) {
    switch (type) {
    case BaseSkinType::Meat:
        return "Meat";
    case BaseSkinType::Pot:
        return "Pot";
    case BaseSkinType::Hand:
        return "Hand";
    }
    // Reached only by values outside the enum: 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(type));
}

std::optional<BaseSkinType> ParseBaseSkinType(std::string_view name) {
    for (BaseSkinType t : {BaseSkinType::Meat, BaseSkinType::Pot, BaseSkinType::Hand}) {
        if (BaseSkinTypeName(t) == name) return t;
    }
    return std::nullopt;
}

} // namespace seatwise
