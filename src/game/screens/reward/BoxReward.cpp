/*
 * Draws one random slot reward and turns its type and value into the texts, icon and scale of a
 * card and into the currencies it pays. Draw picks a weighted type and then a value in that type's
 * range; the other methods only read those two fields. The name on the card and the currency paid
 * differ, so GetReward is the one place that maps a type to what is granted, and GainText words
 * its result.
 */
#include "game/screens/reward/BoxReward.h"

#include "engine/platform/Random.h"
#include "game/util/GameRandom.h"
#include "game/util/ToolManager.h"

#include <cmath>

namespace seatwise {
namespace {

// Rounds to the nearest whole number, halves away from zero: 3.4 gives "3" and 2.5 gives "3".
std::string Whole(float value) {
    return std::to_string(static_cast<long long>(std::lround(value)));
}

// The names the shop and the counters give the currencies.
std::string CurrencyLabel(CurrencyType type) {
    switch (type) {
    case CurrencyType::Coin:
        return "体力";
    case CurrencyType::Diamond:
        return "钻石";
    case CurrencyType::ADTicket:
        return "免广告券";
    case CurrencyType::Prop_Seat:
        return "入座道具";
    case CurrencyType::Prop_Condition:
        return "线索道具";
    }
    return {};
}

} // namespace

std::string BoxReward::Name() const {
    switch (RewardType) {
    case BoxRewardType::Speed:
        return "速度";
    case BoxRewardType::EXP:
        return "经验";
    case BoxRewardType::GameTime:
        return "时间";
    case BoxRewardType::Coin:
        return "金币";
    }
    return {};
}

std::string BoxReward::ValueStr() const {
    switch (RewardType) {
    case BoxRewardType::Speed:
    case BoxRewardType::EXP:
        // The value is a fraction here: 0.034 becomes 3.4 and shows as "+3%".
        return "+" + Whole(Value * 100) + "%";
    case BoxRewardType::GameTime:
    case BoxRewardType::Coin:
        return "+" + Whole(Value);
    }
    return {};
}

std::string BoxReward::Icon() const {
    switch (RewardType) {
    case BoxRewardType::Speed:
        return "Icon/Attribute/AddMoveSpeedScale";
    case BoxRewardType::EXP:
        return "Icon/Attribute/AddEXPScale";
    case BoxRewardType::GameTime:
        return "Icon/Attribute/GameTime";
    case BoxRewardType::Coin:
        return "Icon/Attribute/Coin";
    }
    return {};
}

float BoxReward::IconSize() const {
    return RewardType == BoxRewardType::Coin ? 0.7f : 1.0f;
}

std::vector<RewardAmount> BoxReward::GetReward(int multiple) const {
    if (multiple < 1) return {};
    const auto whole = static_cast<std::int32_t>(std::lround(Value));
    switch (RewardType) {
    case BoxRewardType::Speed:
        // Speed and EXP pay one prop per multiple whatever Value is; their percentage is only
        // shown.
        return {{CurrencyType::Prop_Seat, multiple}};
    case BoxRewardType::EXP:
        return {{CurrencyType::Prop_Condition, multiple}};
    case BoxRewardType::GameTime:
        // A GameTime of 4 with a multiple of 2 pays 8 energy.
        return {{CurrencyType::Coin, whole * multiple}};
    case BoxRewardType::Coin:
        return {{CurrencyType::Diamond, whole * multiple}};
    }
    return {};
}

std::string BoxReward::GainText() const {
    std::string text;
    for (const RewardAmount& amount : GetReward(1)) {
        if (!text.empty()) text += " ";
        text += CurrencyLabel(amount.type) + " x" + std::to_string(amount.amount);
    }
    return text;
}

BoxReward BoxReward::Draw() {
    BoxReward reward;
    // The index is cast straight to the enum, so the weights must stay in the order of its values.
    // They add up to 600, which gives the last one half the draws; a negative index falls back to
    // 3, the last weight's index.
    const int type = ToolManager::GetIndexByWeight({100, 100, 100, 300});
    reward.RewardType = static_cast<BoxRewardType>(type < 0 ? 3 : type);
    engine::Random& random = GameRandom::Get();
    switch (reward.RewardType) {
    case BoxRewardType::Speed:
    case BoxRewardType::EXP:
        reward.Value = random.Range(0.01f, 0.06f);
        break;
    case BoxRewardType::GameTime:
        reward.Value = static_cast<float>(random.Range(2, 6));
        break;
    case BoxRewardType::Coin:
        reward.Value = static_cast<float>(random.Range(100, 300));
        break;
    }
    return reward;
}

} // namespace seatwise
