#include "game/unattended/Autoplay.h"

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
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
    PlanDrop();
}

void Autoplay::PlanDrop() {
    std::shared_ptr<BasePerson> person = CardInView();
    if (!person) return;
    GameSeat* seat = ChooseSeat(*person);
    if (!seat) return;
    engine::InputSystem* input = engine::InputSystem::Current();
    auto& inject = input->Injector();
    const engine::Vec2 card = PuzzleSpace::ScreenOfPanelObject(*person->UIItem()->GetGameObject());
    inject.Press(card);
    // Straight up, past the swipe threshold: a lift whether or not the card list scrolls.
    const float scale = UIRoot::Inst()->RootCanvas()->ScaleFactor();
    const float lift = std::max(kLift * scale, 2.0f * input->Gestures().SwipeThreshold());
    inject.MoveTo({card.x, card.y - lift});
    inject.DragTo(PuzzleSpace::FingerFor(seat->Pos()), kDragSteps);
    inject.Release();
    ++drops_;
    if (seat->ID != person->SeatID()) ++wrongDrops_;
    engine::LogDebug("autoplay: person {} to seat {}", person->ID(), seat->ID);
}

// The first waiting person whose card is well inside the card list's viewport (cards scrolled away are
// not pressed, as a player would not press them).
std::shared_ptr<BasePerson> Autoplay::CardInView() const {
    MainGameControl* control = MainGameControl::Inst();
    GamePanel* panel = Panel();
    engine::ScrollRect* scroll = panel ? panel->PersonScrollRect() : nullptr;
    engine::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    if (!control || !viewport) return nullptr;
    // A seating just moved the remaining cards; read where they are now, as the screen will show them.
    if (engine::GameObject* content = panel->PersonContent())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    const float scale = UIRoot::Inst()->RootCanvas()->ScaleFactor();
    const engine::Vec2 centre = PuzzleSpace::ScreenOfPanelObject(*viewport->GetGameObject());
    const float inside = (viewport->Size().x * 0.5f - kCardMargin) * scale; // screen pixels from the centre
    for (const auto& p : control->AllPerson()) {
        if (p->IsComplete() || !p->UIItem()) continue;
        const engine::Vec2 at = PuzzleSpace::ScreenOfPanelObject(*p->UIItem()->GetGameObject());
        if (std::abs(at.x - centre.x) < inside) return p;
    }
    return nullptr;
}

std::string Autoplay::CurrentLabel() {
    const WorldModel* world = DataContral::CurrentWorld();
    if (world && world->levelType == LevelType::Plot && world->CurrentPlot && world->CurrentPlot->CurrentLevel)
        return fmt::format("story {}-{}", world->CurrentPlot->ID(), world->CurrentPlot->CurrentLevel->ID());
    if (world && world->levelType == LevelType::Day && world->DayLevel)
        return fmt::format("daily {}", world->DayLevel->ID());
    return fmt::format("level {}", DataContral::CurrentLevel());
}

GameSeat* Autoplay::ChooseSeat(const BasePerson& person) {
    MainGameControl* control = MainGameControl::Inst();
    GameSeat* own = control->GetSeat(person.SeatID());
    if (random_.Value() >= mistakes_) return own;
    std::vector<GameSeat*> wrong;
    for (const auto& s : control->AllSeatList())
        if (GameSeat* seat = s.Get(); seat && !seat->Person() && seat != own) wrong.push_back(seat);
    if (wrong.empty()) return own;
    return wrong[static_cast<std::size_t>(random_.Below(wrong.size()))];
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
