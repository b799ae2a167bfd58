#include "game/unattended/Autoplay.h"

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/LayoutRebuilder.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/model/DataContral.h"
#include "game/model/DayLevelModel.h"
#include "game/model/PlotModel.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/BasePerson.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/GameSeat.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/PersonItem.h"
#include "game/puzzle/PuzzleSpace.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/ui/UIRoot.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

namespace seatwise {
namespace {

constexpr int kDragSteps = 6;
// In canvas units: how far the finger goes straight up to lift a card, and how far inside the card
// list's edges a card must be to count as in view.
constexpr float kLift = 60;
constexpr float kCardMargin = 40;
// Game seconds before a tutorial's tap target that is still asked for is tapped again.
constexpr double kTutorialTapPause = 1.0;

GamePanel* Panel() {
    UIRoot* ui = UIRoot::Inst();
    return ui ? ui->Get<GamePanel>() : nullptr;
}

} // namespace

void Autoplay::Update() {
    MainGameControl* control = MainGameControl::Inst();
    GamePanel* panel = Panel();
    engine::InputSystem* input = engine::InputSystem::Current();
    if (!control || !panel || !input) return;
    if (level_.Get() != control) {
        level_ = control;
        phase_ = Phase::Playing;
        levelNumber_ = DataContral::CurrentLevel();
        label_ = CurrentLabel();
        startTime_ = GetTime().ScaledTime();
        drops_ = wrongDrops_ = 0;
    }
    if (phase_ != Phase::Playing) return;
    if (control->FinishCount() > 0) return ReportEnd(true);
    if (control->IsPause() &&
        (panel->HPNum == 0 || (panel->GameTime <= 0 && panel->TimeImg() && panel->TimeImg()->IsActiveSelf())))
        return ReportEnd(false);
    // One drop at a time: wait until the finger is up and the last drop has settled.
    if (!input->Injector().Empty() || control->IsSelect() || control->IsStartSwipe() || control->IsPause())
        return;
    if (FollowTutorial()) return;
    PlanDrop();
}

bool Autoplay::FollowTutorial() {
    UIRoot* ui = UIRoot::Inst();
    TutorialPanel* tutorial = ui ? ui->Get<TutorialPanel>() : nullptr;
    if (!tutorial || !tutorial->IsPlaying()) return false;
    const TutorialPanel::Request request = tutorial->CurrentRequest();
    MainGameControl* control = MainGameControl::Inst();
    if (request.kind == TutorialPanel::Request::Kind::Drag) {
        std::shared_ptr<BasePerson> person;
        for (const auto& p : control->AllPerson())
            if (p->IconTra() == request.from && IsInView(*p) && IsUncovered(*p)) person = p;
        // The shown person; the seat is chosen as for any drop (its own one, or on purpose a wrong one).
        if (person && control->GetSeat(person->SeatID()) &&
            control->GetSeat(person->SeatID())->GetGameObject() == request.to)
            if (GameSeat* seat = ChooseSeat(*person, mistakes_, random_)) Drop(*person, *seat);
        return true;
    }
    if (request.kind == TutorialPanel::Request::Kind::None || !request.target) return true;
    // The step moves on in the frame after its tap: the same target is not tapped again before then.
    const double now = GetTime().ScaledTime();
    if (lastTutorialTap_.Get() == request.target && now - lastTutorialTapAt_ < kTutorialTapPause) return true;
    const bool onPanel = request.target->GetComponent<engine::RectTransform>() != nullptr;
    const engine::Vec2 at = onPanel ? PuzzleSpace::ScreenOfPanelObject(*request.target)
                                    : PuzzleSpace::FingerFor(request.target->GetTransform().Position());
    // A player taps once the tutorial's overlay is what lies under the finger (the loading screen
    // fades out over a new player's first level).
    if (onPanel && !IsTopmost(*tutorial->GetGameObject(), at)) return true;
    lastTutorialTap_ = request.target;
    lastTutorialTapAt_ = now;
    engine::InputSystem::Current()->Injector().Tap(at);
    engine::LogDebug("autoplay: tutorial tap on {}", request.target->Name());
    return true;
}

void Autoplay::PlanDrop() {
    std::shared_ptr<BasePerson> person = CardInView();
    if (!person) return;
    GameSeat* seat = ChooseSeat(*person, mistakes_, random_);
    if (!seat) return;
    Drop(*person, *seat);
}

void Autoplay::Drop(const BasePerson& person, const GameSeat& seat) {
    QueueDrop(person, seat);
    ++drops_;
    if (seat.ID != person.SeatID()) ++wrongDrops_;
    engine::LogDebug("autoplay: person {} to seat {}", person.ID(), seat.ID);
}

void Autoplay::QueueDrop(const BasePerson& person, const GameSeat& seat) {
    engine::InputSystem* input = engine::InputSystem::Current();
    auto& inject = input->Injector();
    const engine::Vec2 card = PuzzleSpace::ScreenOfPanelObject(*person.UIItem()->GetGameObject());
    inject.Press(card);
    // Straight up, past the swipe threshold: a lift whether or not the card list scrolls.
    const float scale = UIRoot::Inst()->RootCanvas()->ScaleFactor();
    const float lift = std::max(kLift * scale, 2.0f * input->Gestures().SwipeThreshold());
    inject.MoveTo({card.x, card.y - lift});
    inject.DragTo(PuzzleSpace::FingerFor(seat.Pos()), kDragSteps);
    inject.Release();
}

std::shared_ptr<BasePerson> Autoplay::CardInView() {
    MainGameControl* control = MainGameControl::Inst();
    if (!control) return nullptr;
    for (const auto& p : control->AllPerson())
        if (IsInView(*p)) return p;
    return nullptr;
}

bool Autoplay::IsInView(const BasePerson& person) {
    GamePanel* panel = Panel();
    engine::ScrollRect* scroll = panel ? panel->PersonScrollRect() : nullptr;
    engine::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    if (!viewport || person.IsComplete() || !person.UIItem()) return false;
    // A seating just moved the remaining cards; read where they are now, as the screen will show them.
    if (engine::GameObject* content = panel->PersonContent())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    const float scale = UIRoot::Inst()->RootCanvas()->ScaleFactor();
    const engine::Vec2 centre = PuzzleSpace::ScreenOfPanelObject(*viewport->GetGameObject());
    const float inside = (viewport->Size().x * 0.5f - kCardMargin) * scale; // screen pixels from the centre
    const engine::Vec2 at = PuzzleSpace::ScreenOfPanelObject(*person.UIItem()->GetGameObject());
    return std::abs(at.x - centre.x) < inside;
}

// Nothing lies over the card (the loading screen fades out over the first level of a new player).
bool Autoplay::IsUncovered(const BasePerson& person) {
    engine::GameObject* card = person.UIItem() ? person.UIItem()->GetGameObject() : nullptr;
    return card && IsTopmost(*card, PuzzleSpace::ScreenOfPanelObject(*card));
}

// The first touch target under `at` is `object` or one of its children.
bool Autoplay::IsTopmost(const engine::GameObject& object, engine::Vec2 at) {
    engine::EventSystem* events = engine::EventSystem::Current();
    engine::GameObject* top = events ? events->PickTop(at) : nullptr;
    return top && (top == &object || top->IsChildOf(object));
}

// A seat a tutorial holds back takes no drop.
bool Autoplay::CanBeHit(const GameSeat& seat) {
    const engine::BoxCollider2D* collider = seat.Collider();
    return collider && collider->IsEnabled();
}

std::string Autoplay::CurrentLabel() {
    const WorldModel* world = DataContral::CurrentWorld();
    if (world && world->levelType == LevelType::Plot && world->CurrentPlot &&
        world->CurrentPlot->CurrentLevel)
        return fmt::format("story {}-{}", world->CurrentPlot->ID(), world->CurrentPlot->CurrentLevel->ID());
    if (world && world->levelType == LevelType::Day && world->DayLevel)
        return fmt::format("daily {}", world->DayLevel->ID());
    return fmt::format("level {}", DataContral::CurrentLevel());
}

GameSeat* Autoplay::ChooseSeat(const BasePerson& person, float mistakes, engine::Random& random) {
    MainGameControl* control = MainGameControl::Inst();
    GameSeat* own = control ? control->GetSeat(person.SeatID()) : nullptr;
    if (!own || random.Value() >= mistakes) return own;
    std::vector<GameSeat*> wrong;
    for (const auto& s : control->AllSeatList())
        if (GameSeat* seat = s.Get(); seat && !seat->Person() && seat != own && CanBeHit(*seat))
            wrong.push_back(seat);
    if (wrong.empty()) return own;
    return wrong[static_cast<std::size_t>(random.Below(wrong.size()))];
}

void Autoplay::ReportEnd(bool won) {
    phase_ = Phase::Ended;
    ++levelsPlayed_;
    LevelResult r;
    r.level = levelNumber_;
    r.label = label_;
    r.won = won;
    GamePanel* panel = Panel();
    r.livesLeft = panel ? panel->HPNum : 0;
    r.seconds = GetTime().ScaledTime() - startTime_;
    r.drops = drops_;
    r.wrongDrops = wrongDrops_;
    engine::LogInfo("autoplay: {} {} lives {} {:.1f} s", r.label, won ? "won" : "lost", r.livesLeft,
                    r.seconds);
    if (onResult_) onResult_(r);
}

} // namespace seatwise
