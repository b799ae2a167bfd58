#pragma once
// What one slot of the slot box holds.
namespace seatwise {

enum class BoxRewardType {
    Speed = 0,
    EXP = 1,
    GameTime = 2,
    Coin = 3,
};

} // namespace seatwise
