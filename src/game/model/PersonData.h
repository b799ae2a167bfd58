#pragma once
// One person of a level, built from the map's authoring data when the level is
// first played. A person is identified by the number of its correct seat.
#include "game/model/NameType.h"

#include <cstdint>
#include <string>

namespace seatwise {

struct PersonData {
    bool IsInit = false;       // already seated when the level starts
    std::int32_t PersonID = 0; // = its seat number
    std::int32_t SeatID = 0;
    std::string Icon; // resource path of the portrait
    NameType Name_Type = NameType::自定义;
    std::string CustomName; // the name when Name_Type is 自定义
};

} // namespace seatwise
