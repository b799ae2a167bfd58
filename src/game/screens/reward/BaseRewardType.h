#pragma once
// What a reward row (BaseRewardItem) gives: an amount of energy, or a skin.
namespace seatwise {

enum class BaseRewardType {
    Coin = 0,
    Skin = 1,
};

} // namespace seatwise
