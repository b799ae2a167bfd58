#pragma once
// The home screen: energy and diamond counters (on a canvas of their own that
// pop-ups bring to the front), the level road around the current level, the
// start button, the story, task, shop and settings buttons and the developer
// buttons. It starts levels (also by itself after a restart, a win or on the
// first run) and credits rewards with a burst of flying currency icons.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec3.h"
#include "engine/ui/events/CallbackList.h"
#include "game/model/CurrencyType.h"
#include "game/ui/PanelButtons.h"
#include "game/startup/EvtDispatcher.h"
#include "game/startup/SceneControl.h"
#include "game/ui/BasePanel.h"
#include "game/ui/CurrencyBar.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class Text;
class Transform;
class RectTransform;
} // namespace engine

namespace seatwise {

class LevelItem;

// While open it is the currency bar (CurrencyBar) of the panels above it.
class MainPanel : public engine::Cloneable<MainPanel, BasePanel>, public CurrencyBar {
public:
    static constexpr const char* kTypeName = "MainPanel";
    // Seconds between the first flying icon and the credit landing is objNum × 0.02 × 2 + this.
    static constexpr double kCreditDelay = 0.5;
    // What the locked story tile says when tapped.
    static constexpr const char* kPlotLockedTip = "通关第10关后解锁剧情模式";

    MainPanel() = default;
    MainPanel(const MainPanel& other);

    void Init() override;
    void Close() override;
    void CloseBtnCB() override;

    // Starts the current level of `levelType` in `scene`; `cb` learns whether it started.
    void StartGame(SceneType scene, LevelType levelType, std::function<void(bool)> cb = nullptr);
    bool IsCurrencyShown() const override;
    // Brings the currency bar in front of pop-ups.
    void ShowCurrency() override;
    // Puts the currency bar back behind; with `isSetFalse` also hides it.
    void HideCurrency(bool isSetFalse) override;
    // Credits `num` (whole part) of `type` 1.1 s from now, with `objNum` icons flying from `start`
    // (a point on the interface plane) to the counter.
    void ShowCurrency(CurrencyType type, engine::Vec3 start, double num, int objNum,
                      std::function<void()> finishCB = nullptr) override;
    bool HasCounter(CurrencyType type) const override { return GetCurrencyTra(type) != nullptr; }
    void FlyCurrency(CurrencyType type, engine::Vec3 start, int objNum) override;
    // The counter of `type` on this panel: Coin and Diamond have one, other types none.
    engine::Transform* GetCurrencyTra(CurrencyType type) const;
    void RefreshCurrencyText(CurrencyType type);

    // Developer shortcuts that the prefab may bind.
    void DebugCoin();
    void DebugDiamond();

    // ---- children (looked up when created) ----
    engine::GameObject* CurrencyTra = nullptr;
    engine::GameObject* RootTra = nullptr;
    engine::Button* Currency1Btn = nullptr;
    engine::Button* Currency2Btn = nullptr;
    engine::Image* bgImg = nullptr;
    engine::GameObject* TopTra = nullptr;
    engine::GameObject* MiddleTra = nullptr;
    engine::Text* NumTmp = nullptr;
    engine::Image* IconImg = nullptr;
    engine::Text* RecoverTimeTmp = nullptr;
    engine::Button* SettingBtn = nullptr;
    engine::Button* Debug1Btn = nullptr;
    engine::Button* Debug2Btn = nullptr;
    engine::Button* Debug3Btn = nullptr;
    engine::Button* StartBtn = nullptr;
    engine::Button* SpecialBtn = nullptr;
    engine::Button* SpecialLockBtn = nullptr;
    engine::Button* DayTaskBtn = nullptr;
    engine::GameObject* LevelTra = nullptr;
    engine::Button* RankBtn = nullptr;
    engine::Button* ShopBtn = nullptr;
    engine::Text* StartLevelTmp = nullptr;
    engine::GameObject* LevelItemTra = nullptr;
    engine::GameObject* LevelListTra = nullptr;

    // The road's nodes, first to last, as built by the last InitLevel.
    const std::vector<engine::Ref<LevelItem>>& LevelItems() const { return levelItems_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // ---- set-up steps ----
    void WireButtons();
    void InitTop();
    void InitOther();
    void InitLevel();
    // Starts a level by itself when asked to (a restart, the next level, the first run); false when not.
    bool AutoStart();
    // Reopens the screen of the level the player came back from (the story chapter).
    void ReopenLevelScreen();
    engine::Routine IShowMap(engine::Ref<LevelItem> start, engine::Ref<LevelItem> current);
    void Unsubscribe();

    // ---- listeners ----
    void OnCurrencyChange(const EvtArgs& args);
    void OnFreeUpdate();
    void Debug1BtnCB();
    void Debug2BtnCB();
    void Debug3BtnCB();

    // ---- flying currency ----
    engine::Routine CreateObjEffect(CurrencyType type, engine::Vec3 start, double num,
                                    std::function<void()> finishCB, int objNum);
    void CreateCoinAnim(CurrencyType type, engine::Vec3 start, engine::Transform* target);
    // Launches `objNum` icons, one every 0.02 s measured from the call.
    engine::Routine LaunchIcons(CurrencyType type, engine::Vec3 start, int objNum);

    // Credits that have not landed yet land at once when the panel goes (nothing earned is lost).
    void LandPendingCredits();
    void SetCurrencyOrder(int order);
    void Listen(engine::Button* button, std::function<void()> action) {
        buttons_.Add(button, std::move(action), *this);
    }

    struct PendingCredit {
        std::uint64_t id;
        CurrencyType type;
        std::int32_t amount;
    };
    std::vector<PendingCredit> pendingCredits_;
    std::uint64_t nextCreditId_ = 1;
    std::vector<engine::Ref<LevelItem>> levelItems_;
    PanelButtons buttons_;
    engine::Canvas* currencyCanvas_ = nullptr;
    // Ends when the panel closes, so the event bus never calls a closed or destroyed panel.
    ListenerLife life_;
    bool subscribed_ = false;
};

} // namespace seatwise
