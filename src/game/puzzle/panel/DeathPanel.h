#pragma once
// The out-of-lives dialog, opened when a level's lives or time run out. It
// offers a revival for the "addhp" advert (two lives back, a seat prop, and
// 80 s on a difficult level, applied by the in-level panel's callback) or
// giving up, which asks for confirmation and leads to the fail panel.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PopupPanel.h"

#include <functional>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace seatwise {

class DeathPanel : public engine::Cloneable<DeathPanel, PopupPanel> {
public:
    static constexpr const char* kTypeName = "DeathPanel";
    static constexpr const char* kPlacement = "addhp";

    void Init() override;
    // Stores the death count and the revival callback and refreshes the dialog, in one call.
    void Init(int deathNum, std::function<void(bool)> finishCB);
    void Close() override;
    void CloseBtnCB() override;
    // Back: the give-up question, as its back button; closing would leave a lost board behind.
    void BackKeyCB() override { BackBtnCB(); }
    // The background too: a dialog closed with no answer would leave the level lost and paused.
    void BackgroundBtnCB() override { BackBtnCB(); }

    // Shows why the level was lost and what a revival gives: the normal reward or the difficult
    // level's (with time).
    void RefreshUI();
    void AddTimeBtnCB();
    void BackBtnCB();

    // Titles: the lives ran out, or the countdown did with lives left.
    static constexpr const char* kLivesTitle = "生命耗尽";
    static constexpr const char* kTimeTitle = "时间耗尽";

    std::function<void(bool)> FinishCB;
    bool Result = false;
    int DeathNum = 0;
    // The countdown ran out while the player still had lives (set by RefreshUI from the level).
    bool TimedOut = false;

protected:
    void Awake() override;

private:
    void GiveUp();

    engine::Ref<engine::Button> addTimeBtn_;
    engine::Ref<engine::Button> backBtn_;
    engine::Ref<engine::GameObject> reward_;
    engine::Ref<engine::GameObject> difficultReward_;
    engine::Ref<engine::Text> title_;
    PanelButtons buttons_;
    bool closing_ = false;
};

} // namespace seatwise
