/*
 * Runs the home screen: it finds its children, wires the buttons, builds the level road, starts
 * levels and pays out rewards behind flying icons. Awake fills the child references once; Init
 * then subscribes to currency changes and the refill tick, fills the counters, and decides between
 * starting a level, reopening the screen the player came from and offering the sign-in panel. A
 * reward is noted in pendingCredits_ first and reaches the world model when its burst is over, or
 * at once if the panel closes before that. Close and OnDestroy share the same clean-up steps,
 * which are written so that running both does no harm. The currency bar has a canvas of its own,
 * and its sorting order also tells whether the bar is in front.
 */
#include "game/screens/MainPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Layers.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/audio/AudioControl.h"
#include "game/config/Const.h"
#include "game/model/BaseLevelModel.h"
#include "game/model/DataContral.h"
#include "game/model/GameSupport.h"
#include "game/model/PlayerInfo.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/panel/NoHPPanel.h"
#include "game/screens/LevelItem.h"
#include "game/screens/LevelPanel.h"
#include "game/screens/LevelRoad.h"
#include "game/screens/SettingPanel.h"
#include "game/screens/daily/DayChallengePanel.h"
#include "game/screens/energy/BaconBoxPanel.h"
#include "game/screens/shop/ShopPanel.h"
#include "game/screens/shop/SignPanel.h"
#include "game/screens/story/PlotEnterPanel.h"
#include "game/screens/story/PlotPanel.h"
#include "game/screens/task/WeekTaskPanel.h"
#include "game/startup/Events.h"
#include "game/startup/SceneControl.h"
#include "game/ui/FlyingIcon.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/TipPanel.h"
#include "game/ui/UIGraphicRaycaster.h"
#include "game/ui/UIRoot.h"
#include "game/util/EngineExtension.h"
#include "game/util/GameRandom.h"
#include "game/util/Pool_OBJ.h"
#include "game/util/ToolManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace seatwise {

namespace {

// Doubles as a state: IsCurrencyInFront compares the canvas order with this exact value, so code
// that brings the bar forward must use this constant and not just some large number.
constexpr int kCurrencyFrontOrder = 999;

WorldModel* World() {
    return DataContral::CurrentWorld();
}

// Without a world the balance reads as 0, so the counters show 0 and OpenEnergyPanel takes the
// no-energy path.
float Balance(CurrencyType type) {
    const WorldModel* world = World();
    return world ? world->GetCurrency(type) : 0.0f;
}

// The whole part of a credit, kept inside what a currency can hold.
std::int32_t WholeCredit(double num) {
    // NaN and the infinities have to go before the clamp: NaN would pass through it, and
    // converting NaN to an integer is undefined. An infinite credit is therefore dropped and not
    // cut to the maximum.
    if (!std::isfinite(num)) {
        engine::LogWarning("flying currency: credit {} is not a number; nothing credited", num);
        return 0;
    }
    // Truncation goes toward zero, so 12.9 gives 12 and -3.7 gives -3. The clamp comes before the
    // cast because converting a double outside the int32 range is undefined.
    const double whole = std::trunc(num);
    return static_cast<std::int32_t>(std::clamp<double>(whole, std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max()));
}

// The locked story tile opens the chapters too (their rows show the lock) and says why they are locked.
void OpenLockedPlotPanel() {
    UIRoot::Open<PlotPanel>();
    if (TipPanel* tip = UIRoot::Open<TipPanel>()) tip->Show(MainPanel::kPlotLockedTip);
}

} // namespace

// Copies just the base part. Child references, pending credits and the subscription flag start at
// their defaults, so a copy does not take over the listeners or unpaid rewards of the panel it was
// made from; its own Awake has to look up its children.
MainPanel::MainPanel(const MainPanel& other) : engine::Cloneable<MainPanel, BasePanel>(other) {}

engine::GameObject* MainPanel::CurrencyTra() const {
    return currencyTra_.Get();
}
engine::Button* MainPanel::Currency1Btn() const {
    return currency1Btn_.Get();
}
engine::Button* MainPanel::Currency2Btn() const {
    return currency2Btn_.Get();
}
engine::GameObject* MainPanel::MiddleTra() const {
    return middleTra_.Get();
}
engine::Text* MainPanel::NumTmp() const {
    return numTmp_.Get();
}
engine::Text* MainPanel::RecoverTimeTmp() const {
    return recoverTimeTmp_.Get();
}
engine::Button* MainPanel::SpecialLockBtn() const {
    return specialLockBtn_.Get();
}
engine::Text* MainPanel::StartLevelTmp() const {
    return startLevelTmp_.Get();
}
engine::GameObject* MainPanel::LevelListTra() const {
    return levelListTra_.Get();
}

void MainPanel::Awake() {
    // The paths below are the contract with the prefab: renaming or moving a child there leaves
    // its reference null, which is why later code tests the references before using them.
    PanelChildren c(*GetGameObject(), kTypeName);
    currencyTra_ = c.Object("Currency");
    rootTra_ = c.Object("Root");
    currency1Btn_ = c.Get<engine::Button>("Currency/Currency1");
    currency2Btn_ = c.Get<engine::Button>("Currency/Currency2");
    addCoinBtn_ = c.Get<engine::Button>("Currency/Currency1/Add");
    bgImg_ = c.Get<engine::Image>("Root/bg");
    topTra_ = c.Object("Root/Top");
    middleTra_ = c.Object("Root/Middle");
    numTmp_ = c.Get<engine::Text>("Currency/Currency1/Num");
    iconImg_ = c.Get<engine::Image>("Currency/Currency1/Icon");
    recoverTimeTmp_ = c.Get<engine::Text>("Currency/Currency1/RecoverTime");
    settingBtn_ = c.Get<engine::Button>("Root/Top/Setting");
    debug1Btn_ = c.Get<engine::Button>("Root/Middle/Debug1");
    debug2Btn_ = c.Get<engine::Button>("Root/Middle/Debug2");
    debug3Btn_ = c.Get<engine::Button>("Root/Middle/Debug3");
    startBtn_ = c.Get<engine::Button>("Root/Middle/Start");
    specialBtn_ = c.Get<engine::Button>("Root/Middle/Special");
    specialLockBtn_ = c.Get<engine::Button>("Root/Middle/SpecialLock");
    dayTaskBtn_ = c.Get<engine::Button>("Root/Middle/DayTask");
    dayChallengeBtn_ = c.Get<engine::Button>("Root/Middle/DayChallenge");
    dayChallengeTip_ = c.Object("Root/Middle/DayChallenge/Tip");
    levelTra_ = c.Object("Root/Middle/Level");
    bannerPicture_ = c.Get<engine::Image>("Root/Middle/Banner/Picture");
    rankBtn_ = c.Get<engine::Button>("Root/Middle/Rank");
    shopBtn_ = c.Get<engine::Button>("Root/Middle/Shop");
    startLevelTmp_ = c.Get<engine::Text>("Root/Middle/Start/StartLevel");
    levelItemTra_ = c.Object("Root/Middle/Level/LevelList/LevelItem");
    levelListTra_ = c.Object("Root/Middle/Level/LevelList");
    if (CurrencyTra()) currencyCanvas_ = CurrencyTra()->GetComponent<engine::Canvas>();
    if (CurrencyTra() && !currencyCanvas_) engine::LogError("{}: \"Currency\" has no canvas", kTypeName);

    // The template stays inactive under the list; InitLevel copies it and has to switch each copy
    // on. The lock stays hidden too until InitOther has asked the world whether the story is open.
    SetActive(levelItemTra_, false);
    SetActive(SpecialLockBtn(), false);
}

// ---- Init -----------------------------------------------------------------------------------------

void MainPanel::Init() {
    BasePanel::Init();
    engine::ServiceSlot<CurrencyBar>::Claim(this);
    life_.End(); // a panel opened again listens once
    EvtDispatcher::AddListener(Events::OnCurrencyChange,
                               EvtListener::Bind(this, &MainPanel::OnCurrencyChange, life_));
    // Registered under this panel's pointer, which is also the key Unsubscribe passes to take it
    // off again.
    if (GameSupport* support = GameSupport::Inst())
        support->AddListener_FreeUpdate(this, [this] { OnFreeUpdate(); });
    subscribed_ = true;

    WireButtons();

    // Gives the bar its resting order without hiding it. InitTop raises it by one more step 0.1 s
    // later.
    HideCurrency(false);
    RefreshCurrencyText(CurrencyType::Coin);
    RefreshCurrencyText(CurrencyType::Diamond);
    // GetCurrencyTra knows no counter for this type; if the layout has none either, the call
    // returns without doing anything.
    RefreshCurrencyText(CurrencyType::ADTicket);
    // Called once by hand so that the refill time is right from the start and does not wait for
    // the first tick.
    OnFreeUpdate();

    // The delayed action holds a Ref and asks it again when it runs, because the panel may have
    // gone within the 0.1 s. Capturing the bare pointer would leave it dangling.
    engine::Ref<MainPanel> self(this);
    ToolManager::DoAction(0.1f, [self] {
        if (MainPanel* panel = self.Get()) panel->InitTop();
    });

    InitOther();
    // A home visit that starts a level or reopens a screen is not the one to greet the day on.
    if (!AutoStart() && !ReopenLevelScreen()) SignPanel::OfferToday();
}

void MainPanel::WireButtons() {
    Listen(settingBtn_.Get(), UIRoot::Open<SettingPanel>);
    Listen(startBtn_.Get(), [this] { StartGame(SceneType::MainScene, LevelType::Main); });
    Listen(specialBtn_.Get(), UIRoot::Open<PlotPanel>);
    Listen(SpecialLockBtn(), OpenLockedPlotPanel);
    Listen(dayTaskBtn_.Get(), UIRoot::Open<WeekTaskPanel>);
    Listen(dayChallengeBtn_.Get(), UIRoot::Open<DayChallengePanel>);
    Listen(shopBtn_.Get(), UIRoot::Open<ShopPanel>);
    Listen(Currency1Btn(), [this] { OpenEnergyPanel(); });
    Listen(Currency2Btn(), UIRoot::Open<ShopPanel>);
    // In a debug build the "+" sets off the coin shortcut; otherwise DebugCoin passes the tap on
    // to OpenEnergyPanel, so it acts like the counter beside it.
    Listen(addCoinBtn_.Get(), [this] { DebugCoin(); });
    // The rank list has no screen of its own yet: the tile says so instead of doing nothing.
    Listen(rankBtn_.Get(), [] {
        if (TipPanel* tip = UIRoot::Open<TipPanel>()) tip->Show(kRankComingTip);
    });
    Listen(debug1Btn_.Get(), [this] { Debug1BtnCB(); });
    Listen(debug2Btn_.Get(), [this] { Debug2BtnCB(); });
    Listen(debug3Btn_.Get(), [this] { Debug3BtnCB(); });
    // The developer row is part of the layout but only shown in debug builds.
    for (engine::Button* debug : {debug1Btn_.Get(), debug2Btn_.Get(), debug3Btn_.Get()})
        SetActive(debug, DataContral::Options().IsDebug);
}

void MainPanel::InitTop() {
    if (!CurrencyTra()) return;
    // The bar takes taps itself, also while it is in front of pop-ups.
    auto* raycaster = CurrencyTra()->GetComponent<UIGraphicRaycaster>();
    // An existing raycaster is used again, so a second Init does not stack another one on the bar.
    if (!raycaster) raycaster = CurrencyTra()->AddComponent<UIGraphicRaycaster>();
    if (raycaster) {
        // The mask has one bit per layer, so the layer's index is turned into a bit: an index of 5
        // would give 1 << 5 = 32.
        raycaster->SetLayerMask(1 << engine::Layers::NameToLayer("UI"));
        raycaster->SetIgnoreReversedGraphics(false);
    }
    SetCurrencyOrder(GetCurrentSortLayer() + 2);
}

void MainPanel::InitOther() {
    InitLevel();
    const WorldModel* world = World();
    // With no world the lock stays hidden; the day's mark below is then hidden as well.
    SetActive(SpecialLockBtn(), world && !world->IsPlotUnlock());
    if (engine::GameObject* tip = dayChallengeTip_.Get())
        tip->SetActive(world && world->DayLevel && world->DayLevelState() != 1);
}

bool MainPanel::AutoStart() {
    // A new player is taken into the first level once per launch: one who left it (the tutorial is
    // then still to come) stays on the home screen until they tap start.
    RunOptions& options = DataContral::Options();
    // True just for a player still due the tutorial whose first level has not been started in this
    // launch. The flag set below ends that condition for later home visits.
    const bool firstRun = DataContral::playerData() && DataContral::playerData()->ShowNewTutorial &&
                          !options.NewPlayerLevelStarted;
    // Any one of three reasons is enough: a test level other than -1, a requested fast start, or
    // the first run. The test level is not cleared here, so while it is set each home visit starts
    // a level.
    if (options.TestLv == -1 && !options.IsStartFast && !firstRun) return false;
    // The request is used up before the world is looked at, so it does not carry over to a later
    // visit even when there is no world to start.
    options.IsStartFast = false;
    options.NewPlayerLevelStarted = options.NewPlayerLevelStarted || firstRun;
    const WorldModel* world = World();
    if (!world) return false;
    // This needs the level type the player came with, so AutoStart has to run before
    // ReopenLevelScreen sets it back to Main. The true below means a start was tried: with too
    // little energy StartGame opens its dialog instead, and the sign-in panel is still not
    // offered.
    StartGame(SceneType::MainScene, world->levelType);
    return true;
}

// Back from a story level the player lands on the chapter it belongs to, back from the day's challenge on
// its screen.
bool MainPanel::ReopenLevelScreen() {
    WorldModel* world = World();
    if (!world) return false;
    const LevelType from = world->levelType;
    // Reset before anything is opened, so the next home visit does not reopen the same screen. The
    // old value lives on in `from` for the choices below.
    world->levelType = LevelType::Main;
    UIRoot* ui = UIRoot::Inst();
    if (!ui) return false;
    if (from == LevelType::Plot) {
        ui->Add<PlotPanel>();
        // The chapter list goes in first and the chapter's own panel after it, and just when a
        // chapter is selected.
        if (world->CurrentPlot) ui->Add<PlotEnterPanel>();
        return true;
    }
    if (from == LevelType::Day) {
        ui->Add<DayChallengePanel>();
        return true;
    }
    return false;
}

// ---- level road -----------------------------------------------------------------------------------

// The banner shows the room of the level the start button plays; a map without a picture leaves it out.
void MainPanel::ShowBannerPicture(const WorldModel& world) {
    engine::Image* picture = bannerPicture_.Get();
    if (!picture) return;
    // Levels count from 1 and the vector from 0, so level 5 reads Levels[4]. A current level
    // outside 1 to LevelCount gives map id 0, which hides the picture below.
    const int current = world.CurrentLevel();
    const int mapId = current >= 1 && current <= world.LevelCount()
                          ? world.Levels[static_cast<std::size_t>(current - 1)]->MapID()
                          : 0;
    const std::string icon = WorldModel::GetMapIcon(mapId);
    const bool known = mapId > 0 && engine::Resources::Exists(icon, engine::ResourceKind::Sprite);
    if (known) picture->SetSprite(icon);
    // Also hides a picture left from an earlier call when the new map has none.
    SetActive(picture, known);
}

void MainPanel::InitLevel() {
    WorldModel* world = World();
    if (!world) return;
    const int current = world->CurrentLevel();
    if (StartLevelTmp()) StartLevelTmp()->SetText("关卡" + std::to_string(current));
    ShowBannerPicture(*world);
    if (!levelItemTra_.Get() || !LevelListTra()) return;

    // InitLevel can run again on the same panel, so the nodes of the previous road are destroyed
    // first. The Ref is tested because a node may already be gone.
    for (auto& item : levelItems_) {
        if (LevelItem* node = item.Get()) engine::Destroy(node->GetGameObject());
    }
    levelItems_.clear();
    // Take level 5 with enough levels after it: the road runs from 4 to 8, the nodes sit at x 0,
    // 340, 680, 1020 and 1360, and the road rests at -340 so that node 5 is in the middle slot. An
    // empty road has last below first and the loop does not run.
    const LevelRoad road = LevelRoad::Around(current, world->LevelCount());
    for (int id = road.first; id <= road.last; ++id) {
        engine::GameObject* node = engine::Instantiate(*levelItemTra_.Get(), LevelListTra());
        node->SetActive(true);
        if (auto* rect = node->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition({LevelRoad::NodeX(id - road.first), 0});
        }
        LevelItem* item = node->GetComponent<LevelItem>();
        if (!item) {
            engine::LogError("{}: the road node template has no LevelItem", kTypeName);
            continue;
        }
        item->Init(id);
        levelItems_.emplace_back(item);
    }

    // The rest position below clamps the current level to the road, so a level past the end rests
    // on the last node. The inner max keeps the upper bound from falling under the lower one on an
    // empty road, where std::clamp would be undefined.
    auto* list = LevelListTra()->GetComponent<engine::RectTransform>();
    if (!list) return;
    // The level to play rests in the middle slot; on level 1 there is no earlier node to its left.
    const float rest = road.RestingX(std::clamp(current, road.first, std::max(road.first, road.last)));
    // The slide needs an earlier node to come from, so level 1 and roads with fewer than two nodes
    // are placed directly. ShowMap is cleared in both branches, which makes the animation a
    // one-time request.
    if (world->ShowMap && current > road.first && levelItems_.size() >= 2) {
        world->ShowMap = false;
        const std::size_t index = static_cast<std::size_t>(current - road.first);
        // Starts one spacing to the right of the resting place: for level 5 at 0, from where
        // IShowMap moves the road to -340.
        list->SetAnchoredPosition({rest + LevelRoad::NodeSpacing, 0});
        StartRoutine(IShowMap(levelItems_[index]));
    } else {
        world->ShowMap = false;
        list->SetAnchoredPosition({rest, 0});
    }
}

// After a win the road slides one node to the left, bringing the level to play into the middle slot,
// and that node's disc punches. The won level keeps its node (now done) on the road.
engine::Routine MainPanel::IShowMap(engine::Ref<LevelItem> current) {
    // The node is passed by value so that the coroutine keeps its own Ref across the waits; a
    // reference to the caller's vector element could dangle once the road is rebuilt.
    co_await engine::WaitForSeconds(0.25);
    if (auto* list = LevelListTra() ? LevelListTra()->GetComponent<engine::RectTransform>() : nullptr) {
        // Read after the wait, so the slide is measured from where the road is now. InBack pulls
        // it slightly the other way before it moves left.
        const float from = list->AnchoredPosition().x;
        engine::Tween::To(
            LevelListTra(), [list] { return list->AnchoredPosition().x; },
            [list](float x) {
                list->SetAnchoredPosition({x, list->AnchoredPosition().y});
            },
            from - LevelRoad::NodeSpacing, 0.6f)
            .SetEase(engine::Ease::InBack);
    }
    // Longer than the 0.6 s slide, so the punch begins about 0.1 s after the road has come to
    // rest.
    co_await engine::WaitForSeconds(0.7);
    if (LevelItem* node = current.Get(); node && node->IconImg()) {
        engine::TransformTweens::PunchScale(node->IconImg()->GetGameObject()->GetTransform(),
                                            {0.2f, 0.2f, 0.2f}, 0.25f, 2, 1.0f);
    }
}

// ---- starting a level -----------------------------------------------------------------------------

void MainPanel::StartGame(SceneType scene, LevelType levelType, std::function<void(bool)> cb) {
    // One energy is the least needed to start, and a missing world counts as none. The callback
    // hears false before the dialog opens, and true before the scene change begins.
    WorldModel* world = World();
    if (!world || world->GetCurrency(CurrencyType::Coin) < 1) {
        if (cb) cb(false);
        UIRoot::Open<NoHPPanel>();
        return;
    }
    if (cb) cb(true);
    SetActive(bgImg_, false);
    SetActive(topTra_, false);
    SetActive(middleTra_, false);
    // The level is set on the world before the scene load is asked for, and `levelType` goes to
    // the loader alone.
    world->SetLevel(world->CurrentLevel());
    SceneControl::LoadSceneFast(scene, levelType, nullptr);
    // The bar is not under Root with the parts switched off above, so it needs hiding separately.
    // This also shows an open game panel's top display again.
    HideCurrency(true);
}

// ---- currency bar ---------------------------------------------------------------------------------

bool MainPanel::IsCurrencyShown() const {
    return CurrencyTra() && CurrencyTra()->IsActiveSelf();
}

bool MainPanel::IsCurrencyInFront() const {
    const engine::Canvas* canvas = currencyCanvas_.Get();
    return canvas && canvas->SortingOrder() == kCurrencyFrontOrder;
}

void MainPanel::ShowCurrency() {
    // Switches the bar on as well, because StartGame leaves it hidden and a panel inside a level
    // may need it.
    if (CurrencyTra() && !CurrencyTra()->IsActiveSelf()) CurrencyTra()->SetActive(true);
    SetCurrencyOrder(kCurrencyFrontOrder);
    ShowLevelTop(false);
}

void MainPanel::HideCurrency(bool isSetFalse) {
    if (isSetFalse && CurrencyTra()) CurrencyTra()->SetActive(false);
    // The order drops even when the bar is being switched off, so that IsCurrencyInFront does not
    // go on reporting a hidden bar as in front.
    SetCurrencyOrder(GetCurrentSortLayer() + 1);
    ShowLevelTop(true);
}

// In a level the counters in front (with the energy's refill time under them) would lie over the
// level's title plate and lives: those step aside while they are.
void MainPanel::ShowLevelTop(bool shown) {
    UIRoot* ui = UIRoot::Inst();
    // Outside a level there is no game panel and the call does nothing.
    if (GamePanel* game = ui ? ui->Get<GamePanel>() : nullptr) game->ShowTopHud(shown);
}

void MainPanel::SetCurrencyOrder(int order) {
    engine::Canvas* canvas = currencyCanvas_.Get();
    if (!canvas) return;
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

engine::Transform* MainPanel::GetCurrencyTra(CurrencyType type) const {
    // The one place that decides which types have a counter. HasCounter relies on the null for the
    // others, and LaunchIcons passes that null on as a missing target.
    const engine::Button* counter = type == CurrencyType::Diamond ? Currency2Btn()
                                    : type == CurrencyType::Coin  ? Currency1Btn()
                                                                  : nullptr;
    return counter ? counter->GetTransform() : nullptr;
}

void MainPanel::RefreshCurrencyText(CurrencyType type) {
    // The child's name comes from the enum's number, so value 0 reads "Currency/Currency1/Num".
    // Reordering CurrencyType would send balances to the wrong counter.
    const std::string path = "Currency/Currency" + std::to_string(static_cast<int>(type) + 1) + "/Num";
    engine::Text* text = PanelChildren(*GetGameObject(), kTypeName).Optional<engine::Text>(path);
    if (!text) return; // a layout may leave a counter out
    const float balance = Balance(type);
    if (type == CurrencyType::Coin) {
        text->SetText(EngineExtension::ToNumString(balance, 0) + "/" + std::to_string(Const::MaxBaconNum));
    } else {
        text->SetText(EngineExtension::ToNumString(balance, 0));
    }
}

void MainPanel::OnCurrencyChange(const EvtArgs& args) {
    if (args.empty()) return;
    // The pointer form of any_cast gives null for an argument of another type, where the reference
    // form would throw; such an event is ignored.
    if (const auto* type = std::any_cast<CurrencyType>(&args[0])) RefreshCurrencyText(*type);
}

void MainPanel::OnFreeUpdate() {
    const WorldModel* world = World();
    if (!RecoverTimeTmp() || !world) return;
    // The countdown shows just below the energy maximum. At or above it the text is hidden and
    // keeps its old value, which is replaced before it is shown again.
    const bool refilling = world->GetCurrency(CurrencyType::Coin) < static_cast<float>(Const::MaxBaconNum);
    if (refilling) RecoverTimeTmp()->SetText(EngineExtension::ToTimeStr(world->TimeValue, false));
    SetActive(RecoverTimeTmp(), refilling);
}

// ---- developer buttons ----------------------------------------------------------------------------

void MainPanel::Debug1BtnCB() {
    if (!DataContral::Options().IsDebug) return;
    DataContral::Options().IsShowID = !DataContral::Options().IsShowID;
}

void MainPanel::Debug2BtnCB() {
    if (!DataContral::Options().IsDebug) return;
    UIRoot::Open<LevelPanel>();
}

void MainPanel::Debug3BtnCB() {
    if (!DataContral::Options().IsDebug) return;
    WorldModel* world = World();
    if (!world) return;
    world->AddLevel();
    UIRoot* ui = UIRoot::Inst();
    if (ui) {
        // This closes the very panel the method runs on. What follows uses local variables and a
        // static call, and must not touch members, since the panel may no longer be usable.
        ui->Close<MainPanel>(true);
        ui->Close<GamePanel>(true);
    }
    SceneControl::LoadSceneFast(SceneType::ReadyScene, LevelType::Main, nullptr);
}

// The energy counter: with no energy left, the dialog that says so; otherwise the energy box.
void MainPanel::OpenEnergyPanel() {
    // The same threshold as in StartGame, so the counter and the start button agree on when energy
    // has run out.
    if (Balance(CurrencyType::Coin) < 1) {
        UIRoot::Open<NoHPPanel>();
        return;
    }
    UIRoot::Open<BaconBoxPanel>();
}

void MainPanel::DebugCoin() {
    if (!DataContral::Options().IsDebug) {
        OpenEnergyPanel();
        return;
    }
    if (WorldModel* world = World()) world->SetCurrency(CurrencyType::Coin, std::int32_t{100});
}

void MainPanel::DebugDiamond() {
    if (!DataContral::Options().IsDebug) return;
    if (WorldModel* world = World()) world->SetCurrency(CurrencyType::Diamond, std::int32_t{10000});
}

// ---- flying currency ------------------------------------------------------------------------------

void MainPanel::ShowCurrency(CurrencyType type, engine::Vec3 start, double num, int objNum,
                             std::function<void()> finishCB) {
    // A negative count becomes 0; otherwise it would shorten the landing time, with -5 giving 0.3
    // s instead of 0.5 s.
    StartRoutine(CreateObjEffect(type, start, num, std::move(finishCB), std::max(0, objNum)));
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX("一堆钱币时", 0.0f, 1.0f, 1.0f);
}

engine::Routine MainPanel::CreateObjEffect(CurrencyType type, engine::Vec3 start, double num,
                                           std::function<void()> finishCB, int objNum) {
    // Icons leave every 0.02 s measured from the call, so a frame longer than that launches several
    // at once instead of stretching the burst (and the credit) by the frame length.
    const std::uint64_t creditId = nextCreditId_++;
    // Noted before the first wait, so a close during the burst still finds the reward. The id is
    // needed because other bursts may erase their entries meanwhile, which would shift a
    // remembered index.
    pendingCredits_.push_back({creditId, type, WholeCredit(num)});
    const double t0 = GetTime().ScaledTime();
    co_await LaunchIcons(type, start, objNum);
    // With 15 icons the last leaves at 0.3 s and the credit lands at 0.02 × 15 × 2 + 0.5 = 1.1 s.
    // With no icons just the 0.5 s delay remains.
    const double landing = t0 + 0.02 * objNum * 2 + kCreditDelay;
    co_await engine::WaitUntil([landing] { return GetTime().ScaledTime() + 1e-9 >= landing; });
    const auto pending = std::find_if(pendingCredits_.begin(), pendingCredits_.end(),
                                      [creditId](const PendingCredit& c) { return c.id == creditId; });
    if (pending == pendingCredits_.end()) co_return; // already landed when the panel closed
    const std::int32_t amount = pending->amount;
    // The amount is copied first because erasing invalidates the iterator. Erasing before the
    // credit means that, if the credit leads to the panel closing, LandPendingCredits cannot pay
    // it a second time.
    pendingCredits_.erase(pending);
    if (WorldModel* world = World()) world->SetCurrency(type, amount);
    // The callback is left out when the panel is being destroyed, and also when the close has
    // already paid the credit, since the routine returned above.
    if (finishCB && !IsDestroyPending()) finishCB();
}

engine::Routine MainPanel::LaunchIcons(CurrencyType type, engine::Vec3 start, int objNum) {
    const double t0 = GetTime().ScaledTime();
    for (int i = 1; i <= objNum; ++i) {
        // Due times come from the start and not from the previous icon, so delays do not add up:
        // after a 0.05 s frame the icons due at 0.02 and 0.04 leave together. The tiny tolerance
        // absorbs rounding in the comparison.
        const double due = t0 + 0.02 * i;
        co_await engine::WaitUntil([due] { return GetTime().ScaledTime() + 1e-9 >= due; });
        CreateCoinAnim(type, start, GetCurrencyTra(type));
    }
}

void MainPanel::FlyCurrency(CurrencyType type, engine::Vec3 start, int objNum) {
    // Plays the icons and the sound without noting a credit, so the balance does not change here.
    StartRoutine(LaunchIcons(type, start, std::max(0, objNum)));
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX("一堆钱币时", 0.0f, 1.0f, 1.0f);
}

void MainPanel::CreateCoinAnim(CurrencyType type, engine::Vec3 start, engine::Transform* target) {
    if (!CurrencyTra()) return;
    FlyingIcon::Launch(*CurrencyTra(), type, start, target ? &target->GetGameObject() : nullptr);
}

// ---- closing --------------------------------------------------------------------------------------

void MainPanel::LandPendingCredits() {
    // The flights stop with the panel; the reward they carry must not.
    std::vector<PendingCredit> pending;
    // Emptying the member first makes a second call find nothing, as when OnDestroy follows Close,
    // and keeps the loop on a list that nothing else can change.
    pending.swap(pendingCredits_);
    WorldModel* world = World();
    if (!world) return;
    for (const PendingCredit& credit : pending)
        world->SetCurrency(credit.type, credit.amount);
}

void MainPanel::Close() {
    // The bar gives up its service slot first, then unpaid rewards land while the listeners are
    // still in place. The last two steps use members, so the panel object must outlive
    // BasePanel::Close.
    engine::ServiceSlot<CurrencyBar>::Release(this);
    LandPendingCredits();
    BasePanel::Close();
    buttons_.Clear();
    Unsubscribe();
}

void MainPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<MainPanel>(true);
}

void MainPanel::Unsubscribe() {
    // Close and OnDestroy may both get here; the flag lets the first call do the work and turns
    // the second into a no-op.
    if (!subscribed_) return;
    subscribed_ = false;
    // Bound without the life object this time, since it just names the listener to remove. Ending
    // life_ below cuts off the binding made in Init.
    EvtDispatcher::RemoveListener(Events::OnCurrencyChange,
                                  EvtListener::Bind(this, &MainPanel::OnCurrencyChange));
    if (GameSupport* support = GameSupport::Inst()) support->RemoveListener_FreeUpdate(this);
    life_.End();
}

void MainPanel::OnDestroy() {
    // A panel torn down with its root (quit, tests) never ran Close.
    engine::ServiceSlot<CurrencyBar>::Release(this);
    // After a normal Close the list is already empty and nothing is paid twice; without one, this
    // is where the outstanding rewards land.
    LandPendingCredits();
    Unsubscribe();
}

} // namespace seatwise
