#pragma once
// Skin kinds and how a skin is unlocked.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace seatwise {

enum class BaseSkinType : std::int32_t { Meat = 0, Pot = 1, Hand = 2 };

enum class SkinUnlockType : std::int32_t { Level = 0, NewYear = 1 };

// "Meat", "Pot", "Hand"; the decimal value for an id outside the list.
std::string BaseSkinTypeName(BaseSkinType type);
std::optional<BaseSkinType> ParseBaseSkinType(std::string_view name);

} // namespace seatwise
