#pragma once
// The one way a screen grants a reward: every amount is credited and both
// records are saved at once, and only then does the show start — currency
// icons flying from the screen to the home panel's counters, and a floating
// "+N" tip with the currency's icon for each amount (one every 0.2 s).
// Closing the screen, or the game, during the show loses nothing: the show
// only shows what is already in the save.
#include "engine/core/Vec3.h"
#include "game/model/CurrencyType.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {
class GameObject;
}

namespace seatwise {

struct RewardAmount {
    CurrencyType type = CurrencyType::Diamond;
    std::int32_t amount = 0;
};

class RewardGrant {
public:
    // Icons in one flight to a counter.
    static constexpr int kIconCount = 15;
    // How far a tip rises, and the game seconds between two tips.
    static constexpr float kTipRise = 150.0f;
    static constexpr double kTipGap = 0.2;
    // Seconds a tip shows before it goes back to its pool (it has faded out by then).
    static constexpr double kTipLife = 0.9;

    // Credits every positive amount and saves; then the show starts at `from` (a point on the
    // interface plane). Tips appear under `tipRoot` (the screen's body; the interface root when
    // null); a tip whose screen has closed is skipped. Zero amounts are neither credited nor shown.
    static void Grant(const std::vector<RewardAmount>& rewards, engine::Vec3 from,
                      engine::GameObject* tipRoot);

    // The first half alone: credits every positive amount and saves; returns what was credited, for a
    // show that comes later (a result card that appears after its fireworks).
    static std::vector<RewardAmount> Credit(const std::vector<RewardAmount>& rewards);

    // Stars of the week: added to this week's bar (amounts of 0 or less add nothing) and saved with
    // whatever the caller changed just before (the claim); the weekly screen's flight of stars to the
    // bar only shows them.
    static void CreditStars(std::int32_t stars);

    // The show alone, for amounts already credited: flights to the counters the home panel has,
    // tips for every amount.
    static void Show(const std::vector<RewardAmount>& rewards, engine::Vec3 from,
                     engine::GameObject* tipRoot);
};

} // namespace seatwise
