#pragma once
// Names of the badge nodes created when the red-point tree starts.
#include <array>
#include <string_view>

namespace seatwise {

struct RedPointNames {
    static constexpr std::string_view Root = "Root";
    static constexpr std::string_view Skin = "Root|Skin";
    static constexpr std::string_view DayTask = "Root|DayTask";
    static constexpr std::string_view WeekTask = "Root|WeekTask";
    static constexpr std::array<std::string_view, 4> NodeList = {Root, Skin, DayTask, WeekTask};
};

} // namespace seatwise
