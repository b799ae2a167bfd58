#include "game/unattended/Monkey.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/model/DataContral.h"
#include "game/model/WorldInfo.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/BasePerson.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/GameSeat.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/PersonItem.h"
#include "game/puzzle/PuzzleSpace.h"
#include "game/startup/EvtDispatcher.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIRoot.h"
#include "game/unattended/MonkeyPlayer.h"
#include "game/unattended/ShownScreens.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <vector>

namespace seatwise {

namespace {

// The clue text replacement's note for a clue that names no person: such clues are part of the
// content, and the text is kept as it is.
constexpr std::string_view kClueWithoutNames = "替换字符串数组为空，直接返回原文本";

std::string TopPanel() {
    const UIRoot* ui = UIRoot::Inst();
    const std::vector<std::string> open = ui ? ui->OpenPanelNames() : std::vector<std::string>{};
    return open.empty() ? std::string() : open.back();
}

std::string CheckCurrencies() {
    const WorldModel* world = DataContral::CurrentWorld();
    if (!world || !world->Info) return {};
    const auto& amounts = world->Info->Currency;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        if (amounts[i] < 0) return fmt::format("currency {} is {} (below 0)", i, amounts[i]);
    }
    return {};
}

std::string CheckPanels() {
    const UIRoot* ui = UIRoot::Inst();
    if (!ui) return {};
    engine::GameObject* root = ui->RootTra();
    if (!root) return "the interface root has no \"Root\"";

    // What is drawn: the live panel components under "Root".
    std::set<const BasePanel*> drawn;
    root->VisitSubtree(true, [&](engine::GameObject& object) {
        if (object.IsDestroyPending()) return true;
        for (BasePanel* panel : object.GetComponents<BasePanel>())
            drawn.insert(panel);
        return true;
    });

    const std::vector<std::string> names = ui->OpenPanelNames();
    std::set<std::string> seen;
    std::size_t listed = 0;
    for (const std::string& name : names) {
        if (!seen.insert(name).second) return fmt::format("panel {} is listed twice", name);
        const BasePanel* panel = ui->GetPanelByName(name);
        if (!panel || panel->IsDestroyPending()) return fmt::format("listed panel {} is gone", name);
        if (!drawn.count(panel)) return fmt::format("listed panel {} is not under the interface root", name);
        const engine::Canvas* canvas = panel->GetComponent<engine::Canvas>();
        if (!canvas) return fmt::format("listed panel {} has no canvas", name);
        if (canvas->SortingOrder() != panel->GetCurrentSortLayer()) {
            return fmt::format("panel {} draws at order {} but holds layer {}", name, canvas->SortingOrder(),
                               panel->GetCurrentSortLayer());
        }
        ++listed;
    }
    if (drawn.size() != listed) {
        for (const BasePanel* panel : drawn) {
            if (!seen.count(panel->PanelTypeName())) {
                return fmt::format("panel object {} is drawn but not listed", panel->GetGameObject()->Name());
            }
        }
        return fmt::format("{} panel objects are drawn but {} are listed", drawn.size(), listed);
    }
    return {};
}

GamePanel* OpenGamePanel() {
    UIRoot* ui = UIRoot::Inst();
    return ui ? ui->Get<GamePanel>() : nullptr;
}

std::string CheckLives(const GamePanel& panel) {
    if (panel.HPNum >= 0 && panel.HPNum <= GamePanel::kMaxHP) return {};
    return fmt::format("lives are {} (outside 0..{})", panel.HPNum, GamePanel::kMaxHP);
}

// A person sits only on its own seat, and a seat holds only the person sitting on it.
std::string CheckSeating(const MainGameControl& control) {
    for (const auto& person : control.AllPerson()) {
        const GameSeat* seat = person->CurrentSeat();
        if (seat && seat->ID != person->SeatID())
            return fmt::format("person {} sits on seat {}, not on its own seat {}", person->ID(), seat->ID,
                               person->SeatID());
    }
    for (const auto& ref : control.AllSeatList()) {
        const GameSeat* seat = ref.Get();
        const auto person = seat ? seat->Person() : nullptr;
        if (person && person->CurrentSeat() != seat)
            return fmt::format("seat {} holds person {}, who does not sit there", seat->ID, person->ID());
    }
    return {};
}

// With no finger down and the last drop settled, no card is held and every icon is back in its card.
std::string CheckCardsHome(const MainGameControl& control) {
    if (control.IsSelect() || control.IsStartSwipe()) {
        return fmt::format("person {} is still {} with no finger down",
                           control.SelectPerson() ? control.SelectPerson()->ID() : 0,
                           control.IsStartSwipe() ? "lifted" : "held");
    }
    for (const auto& person : control.AllPerson()) {
        const engine::GameObject* icon = person->IconTra();
        const PersonItem* card = person->UIItem();
        if (icon && card && icon->Parent() != card->GetGameObject())
            return fmt::format("the icon of person {} floats outside its card after its drop settled",
                               person->ID());
    }
    return {};
}

// While a tutorial step waits for a tap, what it points at is there to be tapped: alive, shown and on screen.
std::string CheckTutorialTarget() {
    UIRoot* ui = UIRoot::Inst();
    const TutorialPanel* tutorial = ui ? ui->Get<TutorialPanel>() : nullptr;
    if (!tutorial || !tutorial->IsPlaying()) return {};
    const TutorialPanel::Request request = tutorial->CurrentRequest();
    if (request.kind != TutorialPanel::Request::Kind::Tap &&
        request.kind != TutorialPanel::Request::Kind::Message)
        return {};
    const engine::GameObject* target = request.target;
    if (!target || target->IsDestroyPending()) return "a tutorial waits for a tap on a target that is gone";
    if (!target->IsActiveInHierarchy())
        return fmt::format("a tutorial waits for a tap on {}, which is hidden", target->Name());
    const engine::Canvas* canvas = ui->RootCanvas();
    if (!canvas || !target->GetComponent<engine::RectTransform>()) return {};
    const engine::Vec2 at = PuzzleSpace::ScreenOfPanelObject(*target);
    const engine::Vec2 screen = canvas->ScreenSize();
    if (at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y)
        return fmt::format("a tutorial waits for a tap on {}, which is off screen at ({:.0f}, {:.0f})",
                           target->Name(), at.x, at.y);
    return {};
}

} // namespace

Monkey::Monkey(std::uint64_t seed, std::int64_t events)
    : seed_(seed),
      // Its own stream, so the monkey's choices do not shift the game's random picks.
      random_(seed ^ 0x6D6F6E6B6579ull), planned_(events < 0 ? 0 : events) {
    relaunchAt_ = random_.Range(kRelaunchMin, kRelaunchMax);
}

Monkey::~Monkey() {
    Detach();
}

void Monkey::Attach(engine::App& app, engine::InputInjector& injector, engine::Vec2 screen,
                    std::function<void()> back) {
    Detach();
    app_ = &app;
    injector_ = &injector;
    screen_ = screen;
    back_ = std::move(back);
    settle_ = 0;
    onTop_.clear();
    boredSince_ = app.GetTime().UnscaledTime();
    ++launches_;
    // An event cut off by the game quitting counts as done: it is checked on the new launch.
    engine::Log::SetObserver([this](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning && badLogLine_.empty() && !IsAllowedLogLine(line)) {
            badLogLine_ = std::string(line);
        }
    });
    // Every panel prefab is a screen the panel manager can open (UIRoot opens "UI/" + type name).
    std::set<std::string> known;
    for (const std::string& path : engine::Resources::List("UI", engine::ResourceKind::Json))
        known.insert(path.substr(path.rfind('/') + 1));
    knownScreens_ = known;
    coverage_.SetKnownPanels(std::move(known));
    system_ = app.AddSystem(engine::FramePhase::EndOfFrame, 1000, "monkey",
                            [this](const engine::Time&) { Tick(); });
    HookLevelResults();
}

void Monkey::Detach() {
    if (!app_) return;
    app_->RemoveSystem(system_);
    UnhookLevelResults();
    engine::Log::SetObserver(nullptr);
    app_ = nullptr;
    injector_ = nullptr;
    back_ = nullptr;
}

bool Monkey::IsAllowedLogLine(std::string_view line) {
    return line == kClueWithoutNames;
}

std::string Monkey::CheckInvariants() const {
    if (std::string broken = CheckCurrencies(); !broken.empty()) return broken;
    if (std::string broken = CheckPanels(); !broken.empty()) return broken;
    if (std::string broken = CheckAfterBack(); !broken.empty()) return broken;
    if (std::string broken = CheckTutorialTarget(); !broken.empty()) return broken;
    return CheckLevel();
}

// The back key takes a result panel's least costly way out; it never leaves the player on a finished
// board with nothing to tap but the board.
std::string Monkey::CheckAfterBack() const {
    const MainGameControl* control = MainGameControl::Inst();
    if (!lastWasBack_ || !control || !OpenGamePanel() || watch_.control.Get() != control) return {};
    if (TopPanel() != GamePanel::kTypeName) return {};
    if (watch_.wins > 0)
        return fmt::format("the back key left won level {} with no panel over it", watch_.level);
    if (watch_.deaths > watch_.revivals)
        return fmt::format("the back key left lost level {} with no panel over it", watch_.level);
    return {};
}

// The results are counted where the game asks for the win and out-of-lives panels, so a result raised
// twice is seen even when the panel manager would show the open panel once.
void Monkey::HookLevelResults() {
    gameHost_ = LevelHost::Current();
    engine::ServiceSlot<LevelHost>::Claim(this);
    life_.End();
    EvtDispatcher::AddListener(Events::OnRevive, EvtListener::Callable(
                                                     this,
                                                     [this](const EvtArgs&) {
                                                         if (LevelWatch* level = Level()) ++level->revivals;
                                                     },
                                                     life_));
}

void Monkey::UnhookLevelResults() {
    if (LevelHost::Current() == this) engine::ServiceSlot<LevelHost>::Claim(gameHost_);
    gameHost_ = nullptr;
    life_.End();
}

BaseGameControl* Monkey::AddLevelController(engine::GameObject& scene) {
    return gameHost_ ? gameHost_->AddLevelController(scene) : nullptr;
}

void Monkey::OpenFinishPanel() {
    OnLevelResult(true);
    if (gameHost_) gameHost_->OpenFinishPanel();
}

void Monkey::OpenDeathPanel(int deathNum, DeathCallback finishCB) {
    OnLevelResult(false);
    if (gameHost_) gameHost_->OpenDeathPanel(deathNum, std::move(finishCB));
}

void Monkey::OnLevelResult(bool won) {
    LevelWatch* level = Level();
    if (!level) return;
    if (won) {
        ++level->wins;
    } else {
        ++level->deaths;
        if (level->wins > 0) level->lostAfterWin = true;
    }
}

Monkey::LevelWatch* Monkey::Level() {
    MainGameControl* control = MainGameControl::Inst();
    if (!control) return nullptr;
    if (watch_.control.Get() != control) {
        watch_ = LevelWatch{};
        watch_.control = control;
        watch_.level = DataContral::CurrentLevel();
    }
    return &watch_;
}

bool Monkey::IsSettling() const {
    const MainGameControl* control = MainGameControl::Inst();
    return control && control->IsStartSwipe() && !control->IsSelect();
}

void Monkey::WatchSettling() {
    LevelWatch* level = Level();
    if (!level || !app_) return;
    if (!IsSettling())
        level->settlingSince = -1;
    else if (level->settlingSince < 0)
        level->settlingSince = app_->GetTime().ScaledTime();
}

std::string Monkey::CheckLevel() const {
    const MainGameControl* control = MainGameControl::Inst();
    const GamePanel* panel = OpenGamePanel();
    if (!control || !panel || watch_.control.Get() != control) return {};
    if (std::string broken = CheckLives(*panel); !broken.empty()) return broken;
    if (std::string broken = CheckSeating(*control); !broken.empty()) return broken;
    const double settling =
        watch_.settlingSince < 0 || !app_ ? 0.0 : app_->GetTime().ScaledTime() - watch_.settlingSince;
    if (IsSettling() && settling < kSettleSeconds) {
        // The drop is still being dealt with (a wrong seat takes a second): not yet a card left behind.
    } else if (std::string broken = CheckCardsHome(*control); !broken.empty()) {
        return broken;
    }
    if (watch_.wins > 1) return fmt::format("level {} raised its win {} times", watch_.level, watch_.wins);
    if (watch_.lostAfterWin)
        return fmt::format("level {} raised its out-of-lives result after its win", watch_.level);
    if (watch_.deaths > watch_.revivals + 1) {
        return fmt::format("level {} raised its out-of-lives result {} times with {} revivals", watch_.level,
                           watch_.deaths, watch_.revivals);
    }
    return {};
}

std::string Monkey::Summary() const {
    if (failure_) {
        return fmt::format("monkey: FAILED with seed {} at event {} of {}: {}", seed_, failure_->event,
                           planned_, failure_->invariant);
    }
    if (checked_ == planned_) {
        return fmt::format(
            "monkey: {} events with seed {} over {} launches ({} in a level), every invariant held", planned_,
            seed_, launches_, inLevel_);
    }
    return fmt::format("monkey: stopped after {} of {} events with seed {}, every invariant held", checked_,
                       planned_, seed_);
}

void Monkey::Tick() {
    if (Finished() || !app_ || app_->IsQuitRequested()) return;
    const ShownScreens screens = ShownScreens::Now(knownScreens_);
    coverage_.SeeFrame(screens.names);
    if (screens.top != onTop_) {
        onTop_ = screens.top;
        boredSince_ = app_->GetTime().UnscaledTime();
    }
    WatchSettling();
    if (!injector_->Empty()) return;
    if (settle_ > 0) {
        --settle_;
        return;
    }
    if (started_ > checked_) {
        // A drop being settled gets its time before the cards are checked (and no new event meanwhile).
        if (IsSettling() && app_->GetTime().ScaledTime() - watch_.settlingSince < kSettleSeconds) return;
        std::string broken = badLogLine_.empty() ? CheckInvariants() : "logged: " + badLogLine_;
        if (!broken.empty()) {
            failure_ = Failure{started_, std::move(broken)};
            app_->RequestQuit();
            return;
        }
        checked_ = started_;
        const bool inLevel = MainGameControl::Inst() && OpenGamePanel();
        if (inLevel) ++inLevel_;
        coverage_.CountEvent(screens.top, inLevel ? DataContral::CurrentLevel() : 0);
        if (checked_ == planned_) {
            app_->RequestQuit();
            return;
        }
        if (checked_ >= relaunchAt_) {
            // The player closes the game and opens it again later: the runner starts a new launch.
            relaunchAt_ = checked_ + random_.Range(kRelaunchMin, kRelaunchMax);
            app_->RequestQuit();
            return;
        }
    }
    QueueNext(screens);
}

engine::Vec2 Monkey::RandomPoint() {
    return {random_.Range(0.0f, screen_.x - 1.0f), random_.Range(0.0f, screen_.y - 1.0f)};
}

int Monkey::StreakOdds(const std::string& top, double secondsBored) {
    // A tutorial asks for one thing and shows it: a child does it soon.
    const double odds = top == TutorialPanel::kTypeName ? kTutorialStreakOdds : kStreakOdds;
    return std::max(2, static_cast<int>(odds / (1.0 + std::max(0.0, secondsBored) / kBoredSeconds)));
}

Monkey::EventKind Monkey::NextKind(const std::string& top) {
    const double now = app_->GetTime().UnscaledTime();
    if (streak_ == 0 && random_.Range(0, StreakOdds(top, now - boredSince_)) == 0)
        streak_ = random_.Range(5, 60);
    if (streak_ > 0) {
        // After a streak the child plays about again before it gets bored of the screen.
        if (--streak_ == 0) boredSince_ = now;
        return EventKind::Player;
    }
    const int roll = random_.Range(0, 100);
    return roll < 55   ? EventKind::Tap
           : roll < 67 ? EventKind::Hold
           : roll < 80 ? EventKind::Drag
           : roll < 95 ? EventKind::Swipe
                       : EventKind::Back;
}

void Monkey::QueueNext(const ShownScreens& screens) {
    ++started_;
    EventKind kind = NextKind(screens.top);
    if (kind == EventKind::Player) {
        // The move is played now; with nothing it knows to do, the child's hand takes over.
        bool backKey = false;
        const bool moved = player_.Move(*injector_, random_, screens, screen_, [&] {
            backKey = true;
            if (back_) back_();
        });
        lastWasBack_ = backKey;
        if (moved) {
            // A player waits for what the move started (a drop, a fade, a scene) before the next one.
            settle_ = random_.Range(30, 90);
            return;
        }
        kind = EventKind::Tap;
    }
    lastWasBack_ = kind == EventKind::Back;
    switch (kind) {
    case EventKind::Tap:
        injector_->Tap(RandomPoint());
        break;
    case EventKind::Hold:
        injector_->Press(RandomPoint());
        injector_->Hold(random_.Range(20, 150));
        injector_->Release();
        break;
    case EventKind::Drag:
        injector_->Press(RandomPoint());
        injector_->DragTo(RandomPoint(), random_.Range(6, 30));
        injector_->Release();
        break;
    case EventKind::Swipe:
        injector_->Press(RandomPoint());
        injector_->DragTo(RandomPoint(), random_.Range(2, 4));
        injector_->Release();
        break;
    case EventKind::Back:
        if (back_) back_();
        break;
    case EventKind::Player:
        break;
    }
    // A child pauses now and then, so timers, fades and flights get to run between taps.
    settle_ = random_.Range(0, 100) < 80 ? random_.Range(0, 6) : random_.Range(20, 120);
}

} // namespace seatwise
