#include "game/model/DayLevelModel.h"

#include "GameConfigurations.pb.h"

namespace seatwise {

int DayLevelModel::ID() const {
    return Data->id();
}

int DayLevelModel::MapID() const {
    return Data->mapid();
}

CurrencyType DayLevelModel::RewardType() const {
    return static_cast<CurrencyType>(Data->rewardtype());
}

std::int32_t DayLevelModel::RewardNum() const {
    return Data->rewardnum();
}

} // namespace seatwise
