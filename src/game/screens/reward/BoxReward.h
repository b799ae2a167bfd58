#pragma once
// One slot's reward of the slot box: a type and a value, with the name, text
// and icon its card shows. The slot's names come from the attribute rewards of
// the game's family; what each grants in this game is GetReward's table:
//   速度 (Speed)    → 1 seat prop          经验 (EXP)  → 1 clue prop
//   时间 (GameTime) → Value energy          金币 (Coin) → Value diamonds
// each times the multiple.
#include "game/screens/reward/BoxRewardType.h"
#include "game/ui/RewardGrant.h"

#include <string>
#include <vector>

namespace seatwise {

struct BoxReward {
    BoxRewardType RewardType = BoxRewardType::Coin;
    float Value = 0;

    std::string Name() const;
    std::string ValueStr() const;
    // Resource path of the card's icon; empty for an unknown type.
    std::string Icon() const;
    float IconSize() const;
    // What claiming it gives, `multiple` times over (nothing for an unknown type or a multiple below 1).
    std::vector<RewardAmount> GetReward(int multiple) const;
    // What its card says it gives, once: "入座道具 x1", "钻石 x212"; empty for an unknown type.
    std::string GainText() const;

    // A random reward for one slot: the type by weight (Speed 100, EXP 100, GameTime 100, Coin 300),
    // then its value (Speed and EXP 0.01..0.06, GameTime 2..5, Coin 100..299).
    static BoxReward Draw();
};

} // namespace seatwise
