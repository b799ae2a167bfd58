#include "game/unattended/AutoplayRun.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/BasePerson.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/PuzzleSpace.h"
#include "game/sdk/HouseAdvert.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIRoot.h"

#include <fmt/format.h>

#include <algorithm>

namespace seatwise {
namespace {

// Game seconds between two taps on the panels, so pop-ups settle and a tap that did nothing is
// not repeated every frame.
constexpr double kTapPause = 0.3;
// Game seconds a newly shown panel gets before the first tap: pop-ups fade and punch in for 0.6 s, and a
// tap that lands on a pop-up's background instead of its button closes it.
constexpr double kPanelSettle = 0.7;

BasePanel* OpenPanel(const std::string& name) {
    UIRoot* ui = UIRoot::Inst();
    return ui ? ui->GetPanelByName(name) : nullptr;
}

engine::GameObject* PanelChild(const std::string& panel, const char* path) {
    BasePanel* p = OpenPanel(panel);
    return p ? p->GetGameObject()->Find(path) : nullptr;
}

// A button a finger can use now: shown and clickable.
bool Usable(const engine::GameObject* object) {
    if (!object || !object->IsActiveInHierarchy()) return false;
    const auto* button = object->GetComponent<engine::Button>();
    return !button || button->IsInteractable();
}

HouseAdvert* ShownAdvert() {
    UIRoot* ui = UIRoot::Inst();
    engine::GameObject* root = ui ? ui->RootTra() : nullptr;
    HouseAdvert* advert = root ? root->GetComponentInChildren<HouseAdvert>() : nullptr;
    return advert && !advert->GetGameObject()->IsDestroyPending() ? advert : nullptr;
}

std::string TextOf(const engine::Text* text) {
    return text ? text->GetText() : std::string();
}

struct LevelState {
    int seated = 0;
    int persons = 0;
    int lives = 0;
};

LevelState CurrentLevelState() {
    LevelState s;
    if (MainGameControl* control = MainGameControl::Inst()) {
        for (const auto& p : control->AllPerson()) {
            ++s.persons;
            if (p->IsComplete()) ++s.seated;
        }
    }
    UIRoot* ui = UIRoot::Inst();
    if (GamePanel* panel = ui ? ui->Get<GamePanel>() : nullptr) s.lives = panel->HPNum;
    return s;
}

std::vector<std::string> OpenPanelNames() {
    UIRoot* ui = UIRoot::Inst();
    return ui ? ui->OpenPanelNames() : std::vector<std::string>{};
}

} // namespace

AutoplayRun::AutoplayRun(Options options, LineCB printLine)
    : options_(std::move(options)), printLine_(std::move(printLine)) {
    options_.mistakes = std::clamp(options_.mistakes, 0.0f, 1.0f);
}

AutoplayRun::~AutoplayRun() {
    Detach();
}

void AutoplayRun::Attach(engine::App& app, engine::InputInjector& injector) {
    Detach();
    app_ = &app;
    injector_ = &injector;
    lastChange_ = app.GetTime().UnscaledTime();
    nextTapAt_ = lastChange_;
    system_ = app.AddSystem(engine::FramePhase::EndOfFrame, 900, "autoplay",
                            [this](const engine::Time& time) { Tick(time); });
}

void AutoplayRun::Detach() {
    if (!app_) return;
    app_->RemoveSystem(system_);
    app_ = nullptr;
    injector_ = nullptr;
}

std::string AutoplayRun::LevelLine(const Autoplay::LevelResult& r) {
    return fmt::format("level {}: {}, lives {}, {:.1f} s", r.level, r.won ? "won" : "lost", r.livesLeft,
                       r.seconds);
}

std::string AutoplayRun::Summary() const {
    const auto won = std::count_if(results_.begin(), results_.end(), [](const auto& r) { return r.won; });
    return fmt::format("autoplay: {} levels played, {} won, {} lost", results_.size(), won,
                       static_cast<long>(results_.size()) - won);
}

void AutoplayRun::Tick(const engine::Time& time) {
    if (finished_ || !app_ || app_->IsQuitRequested()) return;
    const double now = time.UnscaledTime();
    WatchProgress(now);
    if (finished_ || !injector_->Empty()) return;

    MainGameControl* control = MainGameControl::Inst();
    const std::vector<std::string> open = OpenPanelNames();
    const std::string top = open.empty() ? std::string() : open.back();
    // A tutorial over the level is followed by the level's test player.
    if (control && (top == "GamePanel" || top == "TutorialPanel")) {
        waitingFor_ = levelEnded_ ? "the level's result panel" : "the level to be played";
        PlayLevel();
        return;
    }
    if (top != lastTop_) {
        lastTop_ = top;
        nextTapAt_ = std::max(nextTapAt_, now + kPanelSettle);
    }
    if (now < nextTapAt_) return;
    if (ActOnAdvert()) return;
    ActOnTopPanel(top);
}

// Progress is any change on screen: the scene, the open panels, the level, who is seated, the lives,
// the advert's countdown, the energy, the levels played. Taps that change nothing are not progress.
void AutoplayRun::WatchProgress(double now) {
    const LevelState level = CurrentLevelState();
    const HouseAdvert* advert = ShownAdvert();
    const WorldModel* world = DataContral::CurrentWorld();
    std::string screen = fmt::format(
        "{}|{}|{}|{}|{}|{}|{}|{}", app_->Scenes().ActiveScene().Name(), fmt::join(OpenPanelNames(), ","),
        static_cast<const void*>(MainGameControl::Inst()), level.seated, level.lives,
        advert ? TextOf(advert->NumTxt) + TextOf(advert->HintTxt) : std::string("-"),
        world ? world->GetCurrency(CurrencyType::Coin) : -1.0f, results_.size());
    if (screen != lastScreen_) {
        lastScreen_ = std::move(screen);
        lastChange_ = now;
        return;
    }
    if (now - lastChange_ < options_.stuckSeconds) return;
    printLine_(fmt::format("autoplay: stuck at {}: nothing changed for {:.0f} s of game time", WhereAmI(),
                           now - lastChange_));
    Stop(1);
}

std::string AutoplayRun::WhereAmI() const {
    const LevelState level = CurrentLevelState();
    std::string where = fmt::format("level {} ({}; open: {}", DataContral::CurrentLevel(),
                                    app_->Scenes().ActiveScene().Name(), fmt::join(OpenPanelNames(), ", "));
    if (MainGameControl::Inst())
        where += fmt::format("; {} of {} persons seated, lives {}", level.seated, level.persons, level.lives);
    if (!waitingFor_.empty()) where += "; waiting for " + waitingFor_;
    return where + "; last action: " + lastAction_ + ")";
}

void AutoplayRun::PlayLevel() {
    MainGameControl* control = MainGameControl::Inst();
    if (player_.Get() && player_.Get()->GetGameObject()->Parent() == control->GetGameObject()) return;
    // A new level (or the same one again): its own test player, which goes with the level scene.
    levelEnded_ = false;
    engine::GameObject* object = engine::GameObject::Create("Autoplay", control->GetGameObject());
    Autoplay* player = object->AddComponent<Autoplay>(options_.mistakes, options_.seed + results_.size());
    player->SetResultCB([this](const Autoplay::LevelResult& result) { OnLevelEnd(result); });
    player_ = player;
    lastAction_ = fmt::format("started playing level {}", DataContral::CurrentLevel());
}

void AutoplayRun::OnLevelEnd(const Autoplay::LevelResult& result) {
    levelEnded_ = true;
    results_.push_back(result);
    printLine_(LevelLine(result));
    lastAction_ = fmt::format("finished level {}", result.level);
    if (options_.levels && static_cast<int>(results_.size()) >= *options_.levels) Stop(0);
}

// The house advert takes every tap while it shows: wait for its reward, then close it.
bool AutoplayRun::ActOnAdvert() {
    HouseAdvert* advert = ShownAdvert();
    if (!advert) return false;
    waitingFor_ = "the advert's reward";
    if (TextOf(advert->HintTxt) == HouseAdvert::kHintRewarded && advert->CloseBtn)
        Tap(advert->CloseBtn->GetGameObject(), "close the rewarded advert");
    return true;
}

void AutoplayRun::ActOnTopPanel(const std::string& top) {
    waitingFor_.clear();
    if (top == "PrivacyPanel") {
        Tap(PanelChild(top, "Root/Yes"), "agree on the consent screen");
    } else if (top == "MainPanel") {
        waitingFor_ = "the start button";
        Tap(PanelChild(top, "Root/Middle/Start"), "tap start on the home screen");
    } else if (top == "FinishPanel") {
        ActOnFinishPanel();
    } else if (top == "DeathPanel") {
        Tap(PanelChild(top, "Root/Back"), "give up on the out-of-lives dialog");
    } else if (top == "BackPanel") {
        Tap(PanelChild(top, "Root/Back"), "confirm leaving the level");
    } else if (top == "FailPanel") {
        Tap(PanelChild(top, "Root/Restart"), "restart the lost level");
    } else if (top == "NoHPPanel") {
        ActOnNoEnergy();
    } else {
        waitingFor_ = top.empty() ? "a screen" : top + " to go";
    }
}

// The plain reward; where the advert reward is offered first, the toggle switches to the plain one.
void AutoplayRun::ActOnFinishPanel() {
    waitingFor_ = "the reward buttons";
    if (Tap(PanelChild("FinishPanel", "Root/Get"), "take the plain reward")) return;
    engine::GameObject* advertReward = PanelChild("FinishPanel", "Root/ADButton");
    if (advertReward && advertReward->IsActiveInHierarchy())
        Tap(PanelChild("FinishPanel", "Root/Double/Background"), "tick off the advert reward");
}

// No energy to start the level: the dialog's advert gives energy. When no advert can be shown the
// run waits, and the stuck check stops it with this said.
void AutoplayRun::ActOnNoEnergy() {
    waitingFor_ = "an energy advert to watch (no energy left)";
    Tap(PanelChild("NoHPPanel", "Root/ADButton"), "watch the energy advert");
}

bool AutoplayRun::Tap(engine::GameObject* object, const std::string& what) {
    if (!Usable(object)) return false;
    injector_->Tap(PuzzleSpace::ScreenOfPanelObject(*object));
    nextTapAt_ = app_->GetTime().UnscaledTime() + kTapPause;
    lastAction_ = what;
    engine::LogDebug("autoplay: {}", what);
    return true;
}

void AutoplayRun::Stop(int exitCode) {
    finished_ = true;
    exitCode_ = exitCode;
    if (app_) app_->RequestQuit();
}

} // namespace seatwise
