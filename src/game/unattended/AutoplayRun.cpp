#include "game/unattended/AutoplayRun.h"

#include "GameConfigurations.pb.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/model/DataContral.h"
#include "game/model/PlotModel.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/BasePerson.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/PuzzleSpace.h"
#include "game/screens/story/PlotEnterPanel.h"
#include "game/screens/story/PlotItem.h"
#include "game/screens/story/PlotLevelItem.h"
#include "game/screens/story/PlotPanel.h"
#include "game/sdk/HouseAdvert.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIRoot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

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
    // A new launch (the next day) starts with nothing seen yet.
    lastScreen_.clear();
    lastTop_.clear();
    player_ = {};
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
    const std::string what = r.label.empty() ? fmt::format("level {}", r.level) : r.label;
    return fmt::format("{}: {}, lives {}, {:.1f} s", what, r.won ? "won" : "lost", r.livesLeft, r.seconds);
}

std::string AutoplayRun::Summary() const {
    const auto won = std::count_if(results_.begin(), results_.end(), [](const auto& r) { return r.won; });
    std::string line = fmt::format("autoplay: {} levels played, {} won, {} lost", results_.size(), won,
                                   static_cast<long>(results_.size()) - won);
    if (!options_.story && !options_.daily) return line;
    const auto count = [this](const char* prefix, bool wonOnly) {
        return std::count_if(results_.begin(), results_.end(), [&](const auto& r) {
            return r.label.rfind(prefix, 0) == 0 && (!wonOnly || r.won);
        });
    };
    if (options_.story) line += fmt::format("; story levels won {}", count("story ", true));
    if (options_.daily)
        line += fmt::format("; daily challenges won {} over {} days", count("daily ", true), daysPlayed_);
    return line;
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
    const HouseAdvert* advert = HouseAdvert::Shown();
    const WorldModel* world = DataContral::CurrentWorld();
    std::string screen = fmt::format(
        "{}|{}|{}|{}|{}|{}|{}|{}", app_->Scenes().ActiveScene().Name(), fmt::join(OpenPanelNames(), ","),
        static_cast<const void*>(MainGameControl::Inst()), level.seated, level.lives,
        advert ? TextOf(advert->NumTxt()) + TextOf(advert->HintTxt()) : std::string("-"),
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
    HouseAdvert* advert = HouseAdvert::Shown();
    if (!advert) return false;
    waitingFor_ = "the advert's reward";
    if (TextOf(advert->HintTxt()) == HouseAdvert::kHintRewarded && advert->CloseBtn())
        Tap(advert->CloseBtn()->GetGameObject(), "close the rewarded advert");
    return true;
}

void AutoplayRun::ActOnTopPanel(const std::string& top) {
    waitingFor_.clear();
    if (top == "PrivacyPanel") {
        Tap(PanelChild(top, "Root/Yes"), "agree on the consent screen");
    } else if (top == "MainPanel") {
        ActOnHome();
    } else if (top == "PlotPanel") {
        ActOnChapters();
    } else if (top == "PlotEnterPanel") {
        ActOnChapter();
    } else if (top == "DayChallengePanel") {
        ActOnDay();
    } else if (top == "FinishPanel") {
        ActOnFinishPanel();
    } else if (top == "DeathPanel") {
        Tap(PanelChild(top, "Root/Back"), "give up on the out-of-lives dialog");
    } else if (top == "BackPanel") {
        Tap(PanelChild(top, "Root/Back"), "confirm leaving the level");
    } else if (top == "FailPanel") {
        Tap(PanelChild(top, "Root/Restart"), "restart the lost level");
    } else if (top == "NoHPPanel" || top == "BaconEmptyPanel") {
        ActOnNoEnergy(top);
    } else if (top == "SignPanel") {
        Tap(PanelChild(top, "Root/Get"), "take the day's sign-in");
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
void AutoplayRun::ActOnNoEnergy(const std::string& panel) {
    waitingFor_ = "an energy advert to watch (no energy left)";
    Tap(PanelChild(panel, "Root/ADButton"), "watch the energy advert");
}

bool AutoplayRun::StoryLeft() const {
    const WorldModel* world = DataContral::CurrentWorld();
    if (!options_.story || !world) return false;
    return std::any_of(world->Plots.begin(), world->Plots.end(), [](const auto& plot) {
        return !plot->Levels.empty() && (!plot->IsFinish() || !plot->HasGetReward());
    });
}

bool AutoplayRun::DayLeft() const {
    const WorldModel* world = DataContral::CurrentWorld();
    return options_.daily && world && world->DayLevel && !dayDone_;
}

// The start button plays the main line; with a goal, the home screen's tile of the goal comes first
// (the story tile only once the story mode is open: until then main levels open it).
void AutoplayRun::ActOnHome() {
    const WorldModel* world = DataContral::CurrentWorld();
    if (StoryLeft() && world->IsPlotUnlock()) {
        waitingFor_ = "the story tile";
        Tap(PanelChild("MainPanel", "Root/Middle/Special"), "open the story chapters");
    } else if (!StoryLeft() && DayLeft()) {
        waitingFor_ = "the daily tile";
        Tap(PanelChild("MainPanel", "Root/Middle/DayChallenge"), "open the day's challenge");
    } else if ((options_.story || options_.daily) && !StoryLeft() && !DayLeft()) {
        GoalsDone();
    } else {
        waitingFor_ = "the start button";
        Tap(PanelChild("MainPanel", "Root/Middle/Start"), "tap start on the home screen");
    }
}

// The first chapter with something to do: its reward when it is finished, else its levels.
void AutoplayRun::ActOnChapters() {
    waitingFor_ = "a chapter to enter";
    UIRoot* ui = UIRoot::Inst();
    PlotPanel* panel = ui ? ui->Get<PlotPanel>() : nullptr;
    if (!panel) return;
    for (const auto& ref : panel->Items()) {
        const PlotItem* item = ref.Get();
        if (!item || !item->Model() || item->Model()->Levels.empty()) continue;
        if (item->Model()->IsFinish() && !item->Model()->HasGetReward()) {
            Tap(item->RewardBtn() ? item->RewardBtn()->GetGameObject() : nullptr,
                fmt::format("take the reward of chapter {}", item->Model()->ID()));
            return;
        }
        if (!item->Model()->IsFinish()) {
            Tap(item->EnterBtn() ? item->EnterBtn()->GetGameObject() : nullptr,
                fmt::format("enter chapter {}", item->Model()->ID()));
            return;
        }
    }
    Tap(PanelChild("PlotPanel", "Root/Close"), "close the chapters, all done");
}

// A locked chapter's advert, else the level to play, else back to the chapters.
void AutoplayRun::ActOnChapter() {
    waitingFor_ = "the chapter's advert or start button";
    if (Tap(PanelChild("PlotEnterPanel", "Root/ADButton"), "watch an advert to unlock the chapter")) return;
    UIRoot* ui = UIRoot::Inst();
    PlotEnterPanel* panel = ui ? ui->Get<PlotEnterPanel>() : nullptr;
    if (!panel) return;
    for (const auto& ref : panel->Items()) {
        const PlotLevelItem* item = ref.Get();
        if (item && item->StartBtn() && Usable(item->StartBtn()->GetGameObject()) &&
            item->StartBtn()->GetGameObject()->IsActiveInHierarchy()) {
            Tap(item->StartBtn()->GetGameObject(), fmt::format("start story level {}", item->Model()->ID()));
            return;
        }
    }
    if (panel->Model() && panel->Model()->IsFinish())
        Tap(PanelChild("PlotEnterPanel", "Root/Close"), "leave the finished chapter");
}

void AutoplayRun::ActOnDay() {
    waitingFor_ = "the day's advert or enter button";
    if (Tap(PanelChild("DayChallengePanel", "Root/ADButton"), "watch the advert that unlocks the day"))
        return;
    if (Tap(PanelChild("DayChallengePanel", "Root/Enter"), "enter the day's challenge")) return;
    engine::GameObject* finish = PanelChild("DayChallengePanel", "Root/Finish");
    if (finish && finish->IsActiveInHierarchy()) {
        if (!dayDone_) ++daysPlayed_;
        dayDone_ = true;
        Tap(PanelChild("DayChallengePanel", "Root/Close"), "close the finished day");
    }
}

void AutoplayRun::GoalsDone() {
    const tables::GameConfigurations* tables = DataContral::ExcleData();
    const int days = tables ? tables->m_dayleveldata_size() : 0;
    if (options_.daily && daysPlayed_ < days) {
        // Come back tomorrow: this launch ends; the runner opens the game a day later.
        lastAction_ = fmt::format("day {} of {} done; until tomorrow", daysPlayed_, days);
        wantsNextDay_ = true;
        dayDone_ = false;
        if (app_) app_->RequestQuit();
        return;
    }
    Stop(0);
}

// A button in a scrolling list that lies outside the list's window is dragged into it first, as a finger
// would; true when a drag was made (the tap comes on a later turn).
bool AutoplayRun::ScrollIntoView(engine::GameObject& object) {
    engine::ScrollRect* scroll = object.GetComponentInParent<engine::ScrollRect>();
    engine::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    UIRoot* ui = UIRoot::Inst();
    if (!viewport || !ui || !ui->RootCanvas()) return false;
    const float scale = ui->RootCanvas()->ScaleFactor();
    const engine::Vec2 centre = PuzzleSpace::ScreenOfPanelObject(*viewport->GetGameObject());
    const engine::Vec2 at = PuzzleSpace::ScreenOfPanelObject(object);
    const float half = viewport->Size().y * 0.5f * scale;
    const float margin = 60.0f * scale;
    if (std::abs(at.y - centre.y) < half - margin) return false;
    const float move = std::clamp(centre.y - at.y, -(half - margin), half - margin);
    injector_->Press(centre);
    injector_->DragTo({centre.x, centre.y + move}, 12);
    injector_->Hold(20); // the list stops under the finger before it is let go
    injector_->Release();
    nextTapAt_ = app_->GetTime().UnscaledTime() + kTapPause;
    lastAction_ = "scroll to " + object.Name();
    return true;
}

bool AutoplayRun::Tap(engine::GameObject* object, const std::string& what) {
    if (!Usable(object)) return false;
    if (ScrollIntoView(*object)) return true;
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
