#include "game/puzzle/panel/FinishPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/audio/AudioControl.h"
#include "game/model/DataContral.h"
#include "game/model/DayLevelModel.h"
#include "game/model/PlotModel.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/panel/LevelExit.h"
#include "game/puzzle/panel/RewardAdvert.h"
#include "game/screens/MainPanel.h"
#include "game/sdk/SDKManager.h"
#include "game/startup/EvtDispatcher.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

#include <fmt/format.h>

namespace seatwise {

void FinishPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    effect_ = c.Get<engine::ParticleSystem>("Fireworks/Clouds");
    mask_ = c.Object("Mask");
    background_ = c.Object("BackGround");
    root_ = c.Object("Root");
    getBtn_ = c.Get<engine::Button>("Root/Get");
    numTmp_ = c.Get<engine::Text>("Root/Get/Num");
    adBtn_ = c.Get<engine::Button>("Root/ADButton");
    adNumTmp_ = c.Get<engine::Text>("Root/ADButton/ADNum");
    doubleTge_ = c.Get<engine::Toggle>("Root/Double");
    nextBtn_ = c.Get<engine::Button>("Root/Next");
    plot_ = c.Object("Root/Plot");
    plotProgress_ = c.Get<engine::Slider>("Root/Plot/PlotProgress");
    plotScale_ = c.Get<engine::Text>("Root/Plot/PlotScale");
    plotInfo_ = c.Get<engine::Text>("Root/Plot/PlotInfo");
    // The mask stays off until Collect turns it on to block taps.
    if (auto* mask = mask_.Get()) mask->SetActive(false);
}

void FinishPanel::Init() {
    BasePanel::Init();
    buttons_.Add(
        adBtn_.Get(), [this] { ADButtonBtnCB(); }, *this);
    buttons_.Add(
        getBtn_.Get(), [this] { GetBtnCB(); }, *this);
    buttons_.Add(
        nextBtn_.Get(), [this] { NextBtnCB(); }, *this);
    buttons_.Add(
        doubleTge_.Get(), [this](bool on) { OnValueChanged(on); }, *this);

    UIRoot* ui = UIRoot::Inst();
    if (MainPanel* home = ui ? ui->Get<MainPanel>() : nullptr) home->ShowCurrency();
    if (GamePanel* game = ui ? ui->Get<GamePanel>() : nullptr) game->IsPause = true;

    const int level = DataContral::CurrentLevel();
    InitPlot(level);
    AdvanceProgress(level);
    StartRoutine([this]() { return IShow(); });

    if (auto* t = numTmp_.Get()) t->SetText(fmt::format("+{}", Num));
    if (auto* t = adNumTmp_.Get()) t->SetText(fmt::format("+{}", Num * static_cast<float>(Multiple)));

    if (DataContral::CurrentLevel() < kDoubleFromLevel) {
        if (auto* toggle = doubleTge_.Get()) toggle->SetIsOnWithoutNotify(false);
        OnValueChanged(false);
    } else {
        OnValueChanged(true);
    }
}

std::string FinishPanel::PlotInfoText(int level) {
    return fmt::format(
        "解锁<color=#FFC93C>剧情模式</color>还差 <color=#FFC93C><size=110>{}</size></color> 关",
        kPlotLevel - level);
}

void FinishPanel::InitPlot(int level) {
    engine::GameObject* plot = plot_.Get();
    if (!plot) return;
    // The way to the story mode is shown after main levels only.
    if (level > kPlotLevel || LevelExit::CurrentLevelType() != LevelType::Main) {
        plot->SetActive(false);
        CloseUpOver(*plot);
        return;
    }
    plot->SetActive(true);
    if (auto* slider = plotProgress_.Get())
        slider->SetValueWithoutNotify(static_cast<float>(level) / kPlotLevel);
    if (auto* t = plotScale_.Get()) t->SetText(fmt::format("{} / {}", level, kPlotLevel));
    if (auto* t = plotInfo_.Get()) t->SetText(PlotInfoText(level));
}

// Without the story block the card closes up over its place: it loses kPlotSlot in height, what is
// above the block moves down and what is below it moves up by half of that each.
void FinishPanel::CloseUpOver(engine::GameObject& plot) {
    engine::GameObject* root = root_.Get();
    auto* card = root ? root->GetComponent<engine::RectTransform>() : nullptr;
    const auto* gap = plot.GetComponent<engine::RectTransform>();
    if (!card || !gap) return;
    const float at = gap->AnchoredPosition().y;
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        auto* rect = root->GetChild(i)->GetComponent<engine::RectTransform>();
        // Children pinned to the card's top edge (the title) stay where they are.
        if (!rect || rect == gap || rect->AnchorMin().y != 0.5f || rect->AnchorMax().y != 0.5f) continue;
        engine::Vec2 p = rect->AnchoredPosition();
        p.y += p.y > at ? -kPlotSlot / 2 : kPlotSlot / 2;
        rect->SetAnchoredPosition(p);
    }
    engine::Vec2 size = card->SizeDelta();
    size.y -= kPlotSlot;
    card->SetSizeDelta(size);
}

// The level's progress moves on once, before any reward is chosen.
void FinishPanel::AdvanceProgress(int level) {
    WorldModel* world = DataContral::CurrentWorld();
    if (!world) {
        engine::LogError("FinishPanel: no current world; the level's progress is not advanced");
        return;
    }
    // Every won level counts as a game played (main, story or the day's challenge): the skins that
    // unlock after a number of games read this count.
    world->AddPlayNum();
    if (world->levelType == LevelType::Day) {
        // The day's challenge is done for today and pays its reward; the main line stays.
        world->SetDayLevelState(1);
        if (const DayLevelModel* day = world->DayLevel.get())
            dayReward_ = RewardGrant::Credit({{day->RewardType(), day->RewardNum()}});
        else
            DataContral::SaveData();
        return;
    }
    if (world->levelType == LevelType::Plot) {
        if (PlotModel* plot = DataContral::CurrentPlotModel())
            plot->AddLevel();
        else
            engine::LogError("FinishPanel: a story level without a current chapter; nothing advanced");
        return;
    }
    if (SDKManager* sdk = SDKManager::Inst())
        sdk->SendEvent("levelend", {{"number", std::to_string(level)}, {"result", "true"}});
    world->AddLevel();
    EvtDispatcher::Trigger(Events::OnNewLevel);
}

engine::Routine FinishPanel::IShow() {
    if (auto* root = root_.Get()) root->SetActive(false);
    if (auto* background = background_.Get()) background->SetActive(false);
    if (auto* effect = effect_.Get()) effect->Play();
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX("烟花音效", 0, 1, 1);
    co_await engine::WaitForSeconds(1.0);
    if (auto* root = root_.Get()) root->SetActive(true);
    if (auto* background = background_.Get()) background->SetActive(true);
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX("关卡胜利", 0, 1, 1);
    if (!dayReward_.empty()) {
        engine::GameObject* root = root_.Get();
        RewardGrant::Show(dayReward_, root ? root->GetTransform().Position() : engine::Vec3{}, root);
    }
    RewardAdvert::OfferInterstitial();
}

// The two reward buttons exclude each other: on shows the advert button, off the plain one.
void FinishPanel::OnValueChanged(bool on) {
    if (auto* b = adBtn_.Get()) b->GetGameObject()->SetActive(on);
    if (auto* b = getBtn_.Get()) b->GetGameObject()->SetActive(!on);
}

void FinishPanel::GetBtnCB() {
    Collect(Num);
}

void FinishPanel::ADButtonBtnCB() {
    // Stops an advert from starting once a choice is made. Collect checks the flag again, because
    // the player may have chosen something else before the advert's answer arrives.
    if (collecting_) return;
    engine::Ref<FinishPanel> self(this);
    RewardAdvert::Show(kPlacement, adBtn_.Get(), [self](bool granted) {
        FinishPanel* panel = self.Get();
        if (!panel || !granted) return; // no reward: the panel stays as it is
        panel->Collect(panel->Num * static_cast<float>(panel->Multiple));
    });
}

// The diamonds fly from the plain reward button to the home panel's counter and land there;
// the home scene follows 1.5 s after the tap.
void FinishPanel::Collect(float amount) {
    if (collecting_) return;
    collecting_ = true;
    if (auto* mask = mask_.Get()) mask->SetActive(true);
    UIRoot* ui = UIRoot::Inst();
    MainPanel* home = ui ? ui->Get<MainPanel>() : nullptr;
    if (home) {
        const engine::Vec3 start =
            getBtn_.Get() ? getBtn_.Get()->GetGameObject()->GetTransform().Position() : engine::Vec3{0, 0, 0};
        home->ShowCurrency(CurrencyType::Diamond, start, amount, kIconCount);
    } else if (WorldModel* world = DataContral::CurrentWorld()) {
        // Without the home panel nothing flies, but the reward is still paid.
        engine::LogWarning("FinishPanel: no home panel to fly the reward to; {} diamonds credited at once",
                           amount);
        world->SetCurrency(CurrencyType::Diamond, amount);
    }
    StartRoutine([this]() { return ILeave(); });
}

engine::Routine FinishPanel::ILeave() {
    // GoHome closes the home panel that the diamonds fly to, so it has to come after this wait.
    co_await engine::WaitForSeconds(kLeaveDelay);
    CloseBtnCB();
    LevelExit::GoHome();
}

void FinishPanel::NextBtnCB() {
    if (collecting_) return;
    collecting_ = true;
    CloseBtnCB();
    const LevelType type = LevelExit::CurrentLevelType();
    if (type == LevelType::Day) {
        // The day has one challenge: back to its screen, which shows it done.
        LevelExit::GoHome();
        return;
    }
    if (type != LevelType::Plot) {
        LevelExit::StartAgain(LevelType::Main);
        return;
    }
    // A story level goes on in its chapter; after the chapter's last level the player is back on the
    // chapter's screen.
    PlotModel* plot = DataContral::CurrentPlotModel();
    PlotLevelModel* next = plot ? plot->NextLevel() : nullptr;
    if (!next) {
        LevelExit::GoHome();
        return;
    }
    plot->Select(next);
    LevelExit::StartAgain(LevelType::Plot);
}

void FinishPanel::BackKeyCB() {
    if (collecting_) return;
    if (WorldModel* world = DataContral::CurrentWorld()) world->SetCurrency(CurrencyType::Diamond, Num);
    NextBtnCB();
}

void FinishPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<FinishPanel>(true);
}

void FinishPanel::Close() {
    BasePanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
