#pragma once
// Currencies: the index into WorldInfo::Currency. Entries 5 to 9 of the saved
// array belong to no currency.
#include <cstdint>

namespace seatwise {

enum class CurrencyType : std::int32_t {
    Coin = 0, // the energy ("bacon")
    Diamond = 1,
    ADTicket = 2,
    Prop_Seat = 3,
    Prop_Condition = 4,
};

// Kind of level being played: the main line, a story chapter's level, the day's challenge.
enum class LevelType : std::int32_t { Main = 0, Plot = 1, Day = 2 };

} // namespace seatwise
