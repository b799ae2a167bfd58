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
    // The bar is in front of pop-ups (ShowCurrency).
    virtual bool IsCurrencyInFront() const = 0;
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

// How the bar looked when a screen brought it to the front, so the screen can put it back as it was
// when it goes (a screen opened over the shop leaves the bar in front of the shop).
class CurrencyBarLook {
public:
    // Remembers the bar's look, then brings it to the front.
    void BringToFront() {
        CurrencyBar* bar = CurrencyBar::Current();
        if (!bar || taken_) return;
        taken_ = true;
        shown_ = bar->IsCurrencyShown();
        front_ = bar->IsCurrencyInFront();
        bar->ShowCurrency();
    }
    // Puts the bar back as it was (once).
    void Restore() {
        CurrencyBar* bar = CurrencyBar::Current();
        if (!bar || !taken_) return;
        taken_ = false;
        if (front_) return;
        bar->HideCurrency(!shown_);
    }

private:
    bool taken_ = false;
    bool shown_ = true;
    bool front_ = false;
};

} // namespace seatwise
