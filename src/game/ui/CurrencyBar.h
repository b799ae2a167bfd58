#pragma once
// The currency counters of the home screen as the panels above it use them:
// brought in front of a pop-up and sent back behind it, and the reward icons
// flown into them. The open home panel is the bar; the level's pop-ups and
// the leave dialog reach it here without naming the home screen.
#include "engine/core/ServiceSlot.h"
#include "engine/core/Vec3.h"
#include "game/model/CurrencyType.h"

#include <functional>

namespace seatwise {

class CurrencyBar {
public:
    virtual ~CurrencyBar() = default;

    // The bar of the open home panel, or null.
    static CurrencyBar* Current() { return engine::ServiceSlot<CurrencyBar>::Get(); }

    // The bar is shown (it is hidden during a level).
    virtual bool IsCurrencyShown() const = 0;
    // Brings the bar in front of pop-ups (shown if it was hidden).
    virtual void ShowCurrency() = 0;
    // Puts the bar back behind; with `isSetFalse` also hides it.
    virtual void HideCurrency(bool isSetFalse) = 0;
    // Credits `num` (whole part) of `type`, with `objNum` icons flying from `start` (a point on the
    // interface plane) to the counter.
    virtual void ShowCurrency(CurrencyType type, engine::Vec3 start, double num, int objNum,
                              std::function<void()> finishCB = nullptr) = 0;
    // The bar has a counter for `type` that icons can fly to.
    virtual bool HasCounter(CurrencyType type) const = 0;
    // Only the flight: `objNum` icons from `start` to the counter of `type`; nothing is credited (the
    // amount is already in the save).
    virtual void FlyCurrency(CurrencyType type, engine::Vec3 start, int objNum) = 0;
};

} // namespace seatwise
