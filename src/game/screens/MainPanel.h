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
#include "game/startup/EvtDispatcher.h"
#include "game/startup/SceneControl.h"
#include "game/ui/BasePanel.h"
#include "game/ui/CurrencyBar.h"
#include "game/ui/PanelButtons.h"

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
class WorldModel;

// While open it is the currency bar (CurrencyBar) of the panels above it.
class MainPanel : public engine::Cloneable<MainPanel, BasePanel>, public CurrencyBar {
public:
    static constexpr const char* kTypeName = "MainPanel";
    // Seconds between the first flying icon and the credit landing is objNum × 0.02 × 2 + this.
    static constexpr double kCreditDelay = 0.5;
    // What the locked story tile says when tapped.
    static constexpr const char* kPlotLockedTip = "通关第10关后解锁剧情模式";
    // What the rank tile says when tapped.
    static constexpr const char* kRankComingTip = "排行榜即将开放，敬请期待";

    MainPanel() = default;
    MainPanel(const MainPanel& other);

    void Init() override;
    void Close() override;
    void CloseBtnCB() override;

    // Starts the current level of `levelType` in `scene`; `cb` learns whether it started.
    void StartGame(SceneType scene, LevelType levelType, std::function<void(bool)> cb = nullptr);
    bool IsCurrencyShown() const override;
    bool IsCurrencyInFront() const override;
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

    // The energy counter and its "+": the no-energy dialog without energy, else the energy box.
    void OpenEnergyPanel();
    // Developer shortcuts that the prefab may bind.
    void DebugCoin();
    void DebugDiamond();

    // ---- children (looked up when created; null when the prefab lacks one) ----
    engine::GameObject* CurrencyTra() const;
    engine::Button* Currency1Btn() const;
    engine::Button* Currency2Btn() const;
    engine::GameObject* MiddleTra() const;
    engine::Text* NumTmp() const;
    engine::Text* RecoverTimeTmp() const;
    engine::Button* SpecialLockBtn() const;
    engine::Text* StartLevelTmp() const;
    engine::GameObject* LevelListTra() const;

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
    void ShowBannerPicture(const WorldModel& world);
    // Starts a level by itself when asked to (a restart, the next level, the first run); false when not.
    bool AutoStart();
    // Reopens the screen of the level the player came back from (the story chapter); true when it did.
    bool ReopenLevelScreen();
    engine::Routine IShowMap(engine::Ref<LevelItem> current);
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
    void ShowLevelTop(bool shown);
    void Listen(engine::Button* button, std::function<void()> action) {
        buttons_.Add(button, std::move(action), *this);
    }

    struct PendingCredit {
        std::uint64_t id;
        CurrencyType type;
        std::int32_t amount;
    };
    // Children of the prefab (Awake).
    engine::Ref<engine::GameObject> currencyTra_;
    engine::Ref<engine::GameObject> rootTra_;
    engine::Ref<engine::Button> currency1Btn_;
    engine::Ref<engine::Button> currency2Btn_;
    engine::Ref<engine::Button> addCoinBtn_; // the "+" of the energy counter: the energy box (DebugCoin)
    engine::Ref<engine::Image> bgImg_;
    engine::Ref<engine::GameObject> topTra_;
    engine::Ref<engine::GameObject> middleTra_;
    engine::Ref<engine::Text> numTmp_;
    engine::Ref<engine::Image> iconImg_;
    engine::Ref<engine::Text> recoverTimeTmp_;
    engine::Ref<engine::Button> settingBtn_;
    engine::Ref<engine::Button> debug1Btn_;
    engine::Ref<engine::Button> debug2Btn_;
    engine::Ref<engine::Button> debug3Btn_;
    engine::Ref<engine::Button> startBtn_;
    engine::Ref<engine::Button> specialBtn_;
    engine::Ref<engine::Button> specialLockBtn_;
    engine::Ref<engine::Button> dayTaskBtn_;
    // The day's challenge, with its mark while today's is not done yet.
    engine::Ref<engine::Button> dayChallengeBtn_;
    engine::Ref<engine::GameObject> dayChallengeTip_;
    engine::Ref<engine::GameObject> levelTra_;
    engine::Ref<engine::Image> bannerPicture_; // the room of the level to play
    engine::Ref<engine::Button> rankBtn_;
    engine::Ref<engine::Button> shopBtn_;
    engine::Ref<engine::Text> startLevelTmp_;
    engine::Ref<engine::GameObject> levelItemTra_;
    engine::Ref<engine::GameObject> levelListTra_;
    std::vector<PendingCredit> pendingCredits_;
    std::uint64_t nextCreditId_ = 1;
    std::vector<engine::Ref<LevelItem>> levelItems_;
    PanelButtons buttons_;
    engine::Ref<engine::Canvas> currencyCanvas_;
    // Ends when the panel closes, so the event bus never calls a closed or destroyed panel.
    ListenerLife life_;
    bool subscribed_ = false;
};

} // namespace seatwise
