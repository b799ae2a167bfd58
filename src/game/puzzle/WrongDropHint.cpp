/*
 * Turns a wrong drop into a bubble over the seat and a pulse on the clue rows it quotes. Explain
 * takes a snapshot of the drop and starts the coroutine IExplain, which asks the solver, collects
 * the rows' texts, calls Show, waits and calls Hide. The panel, the seat or the hint may go away
 * during a wait, so the coroutine holds Refs and tests them after resuming. A new drop stops the
 * running coroutine first, so one explanation at most is in progress.
 */
#include "game/puzzle/WrongDropHint.h"

#include "GameConfigurations.pb.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/resources/Prefabs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/BaseLevelModel.h"
#include "game/model/DataContral.h"
#include "game/model/PlayerInfo.h"
#include "game/puzzle/BasePerson.h"
#include "game/puzzle/ConditionItem.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/GameSeat.h"
#include "game/puzzle/LevelPuzzle.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/PuzzleSpace.h"
#include "game/puzzle/solver/DropExplainer.h"
#include "game/util/EngineExtension.h"

#include <algorithm>

namespace seatwise {
namespace {

constexpr engine::Color kPulseTint{1.0f, 0.80f, 0.74f, 1.0f};
constexpr float kPulseSeconds = 0.3f;
// Must be even for the Yoyo to end on the white it started from; 5 would leave the row tinted. The
// whole pulse takes 4 * 0.3 = 1.2 s, which fits in the 2 s of kShowSeconds.
constexpr int kPulseRounds = 4; // there and back twice

} // namespace

WrongDropHint& WrongDropHint::On(GamePanel& panel) {
    engine::GameObject* object = panel.GetGameObject();
    // Looking for an existing hint first keeps one hint, and so one bubble, per panel.
    if (WrongDropHint* hint = object->GetComponent<WrongDropHint>()) return *hint;
    return *object->AddComponent<WrongDropHint>();
}

void WrongDropHint::Awake() {
    GamePanel* panel = GetGameObject()->GetComponent<GamePanel>();
    panel_ = panel;
    engine::GameObject* root = GetGameObject()->Find("Root");
    engine::GameObject* bubble = engine::Prefabs::Instantiate(kBubblePrefab, root ? root : GetGameObject());
    if (!bubble) return; // logged by the loader; drops are then only shaken
    bubble->SetActive(false);
    bubble_ = bubble;
    engine::GameObject* text = bubble->Find("Text");
    text_ = text ? text->GetComponent<engine::Text>() : nullptr;
    // bubble_ stays set in this case, so Explain still starts its routine, but Show returns before
    // anything appears.
    if (!text_) engine::LogError("{}: \"{}\" has no \"Text\"", kTypeName, kBubblePrefab);
}

void WrongDropHint::OnDestroy() {
    // The opening scale tween may still be running when the panel goes.
    if (engine::GameObject* bubble = bubble_.Get()) engine::Tweens::Kill(bubble);
}

void WrongDropHint::Explain(const BasePerson& person, const GameSeat& seat) {
    const PlayerInfo* player = DataContral::playerData().get();
    BaseLevelModel* level = DataContral::CurrentLevelModel();
    MainGameControl* control = MainGameControl::Inst();
    // A missing player record counts as switched on; only a record with ShowDropReason off
    // silences the hint.
    if ((player && !player->ShowDropReason) || !level || !control || !bubble_) return;
    Drop drop;
    drop.puzzle = LevelPuzzle::Of(*level);
    if (!drop.puzzle) return;
    // People without a seat are left out, so the solver gets a partial seating.
    for (const auto& other : control->AllPerson())
        if (const GameSeat* at = other->CurrentSeat()) drop.seated.emplace_back(other->ID(), at->ID);
    drop.person = person.ID();
    drop.seat = seat.ID;
    drop.name = level->GetPersionName(person.ID());
    // A new wrong drop replaces the reason of the last one.
    StopAllRoutines();
    // Also clears pulsed_ and the bubble's tween, so nothing of the last reason remains if this
    // drop turns out to have none.
    Hide();
    engine::Ref<WrongDropHint> self(this);
    // The cast serves only to build the Ref; the seat is passed on as const to Show and PlaceOver.
    engine::Ref<GameSeat> seatRef(const_cast<GameSeat*>(&seat));
    // IExplain takes its parameters by value, so the coroutine owns its copy of the drop and does
    // not depend on this lambda or on Explain's arguments.
    StartRoutine([self, drop = std::move(drop), seatRef]() { return IExplain(self, drop, seatRef); });
}

engine::Routine WrongDropHint::IExplain(engine::Ref<WrongDropHint> self, Drop drop,
                                        engine::Ref<GameSeat> seat) {
    // 1. The shake goes on screen first; the reasoning runs in the next frame.
    co_await engine::NextFrame{};
    const auto explanation =
        game::solver::DropExplainer::Explain(*drop.puzzle, drop.seated, drop.person, drop.seat);
    WrongDropHint* hint = self.Get();
    GameSeat* at = seat.Get();
    if (!hint || !at || explanation.kind == game::solver::DropExplanation::Kind::None) co_return;
    // 2. The rows it quotes, as the player reads them (names in, tags out).
    std::vector<std::string> texts;
    std::vector<ConditionItem*> rows;
    for (int clue : explanation.clues) {
        ConditionItem* row = hint->RowOf(clue);
        engine::Text* text = row ? row->TextComponent() : nullptr;
        // A clue without a row or text is skipped in both lists, which keeps texts and rows in
        // step.
        if (!text) continue;
        texts.push_back(EngineExtension::RemoveTags(text->GetText()));
        rows.push_back(row);
    }
    if (texts.empty()) co_return;
    game::solver::DropExplanation named = explanation;
    // Sentence gets as many clues as texts: with clues 2, 5 and 8 and no row for 8, two of each
    // remain.
    named.clues.resize(texts.size());
    hint->Show(game::solver::DropExplainer::Sentence(named, texts, drop.name), *at, rows);
    // 3. Read for a while, then gone.
    co_await engine::WaitForSeconds(kShowSeconds);
    // A routine replaced by a newer drop never gets here, because Explain stopped it; otherwise it
    // would hide the newer bubble too early.
    if (WrongDropHint* h = self.Get()) h->Hide();
}

// clueIndex counts from 0, so index 0 finds the row with id 1. A returned row has non-null Data,
// which Show relies on.
ConditionItem* WrongDropHint::RowOf(int clueIndex) const {
    GamePanel* panel = panel_.Get();
    if (!panel) return nullptr;
    // Rows carry their clue's number, which is its place in the level's clue list plus one.
    for (const auto& ref : panel->ConditionItems)
        if (ConditionItem* row = ref.Get(); row && row->Data && row->Data->id() == clueIndex + 1) return row;
    return nullptr;
}

void WrongDropHint::Show(const std::string& sentence, const GameSeat& seat,
                         const std::vector<ConditionItem*>& rows) {
    engine::GameObject* bubble = bubble_.Get();
    engine::Text* text = text_.Get();
    if (!bubble || !text) return;
    text->SetText(sentence);
    auto* rect = bubble->GetComponent<engine::RectTransform>();
    auto* textRect = text->GetGameObject()->GetComponent<engine::RectTransform>();
    if (rect && textRect) {
        // As tall as the sentence needs at the bubble's width.
        const float inner = rect->SizeDelta().x + textRect->SizeDelta().x;
        // A text stretched over the bubble has its margins as a negative SizeDelta. With a bubble
        // 400 wide and a delta of (-48, -40), the text wraps at 352; if it then needs 90, the
        // height is 90 + 40 = 130. Anything below 100 is raised to 100.
        const float height = text->PreferredHeight(inner) - textRect->SizeDelta().y;
        rect->SetSizeDelta({rect->SizeDelta().x, std::max(height, 100.0f)});
    }
    bubble->SetActive(true);
    bubble->SetAsLastSibling();
    // Must follow the resizing above, since the position depends on the bubble's height and width.
    PlaceOver(seat);
    // An earlier scale tween has to stop before the scale is reset, or it would overwrite the new
    // start value.
    engine::Tweens::Kill(bubble);
    bubble->GetTransform().SetLocalScale({0.6f, 0.6f, 1});
    engine::TransformTweens::Scale(bubble->GetTransform(), {1, 1, 1}, 0.2f).SetEase(engine::Ease::OutBack);
    pulsed_.clear();
    for (ConditionItem* row : rows) {
        // Noted before the checks below, so PulsedClues also lists quoted rows that are finished
        // and do not pulse.
        pulsed_.push_back(row->Data->id());
        engine::GameObject* bg = row->GetGameObject()->Find("BG");
        engine::Image* image = bg ? bg->GetComponent<engine::Image>() : nullptr;
        if (!image || row->IsFinish) continue;
        engine::Tweens::Kill(image);
        // A pulse cut short may have left the row half tinted, and the new one would take that
        // colour as its start and its end.
        image->SetColor(engine::Color::White());
        engine::Ref<engine::Image> ref(image);
        engine::Tween::To(
            image, [ref] { return ref.Get() ? ref.Get()->GetColor() : engine::Color::White(); },
            [ref](engine::Color c) {
                if (auto* i = ref.Get()) i->SetColor(c);
            },
            kPulseTint, kPulseSeconds)
            .SetLoops(kPulseRounds, engine::LoopType::Yoyo);
        engine::TransformTweens::PunchScale(row->GetGameObject()->GetTransform(), {0.04f, 0.08f, 0}, 0.4f, 4,
                                            1.0f);
    }
}

void WrongDropHint::PlaceOver(const GameSeat& seat) {
    engine::GameObject* bubble = bubble_.Get();
    auto* rect = bubble ? bubble->GetComponent<engine::RectTransform>() : nullptr;
    engine::GameObject* parent = bubble ? bubble->Parent() : nullptr;
    auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // Placed on the seat first, then shifted in local coordinates, because the offsets and margins
    // below are in panel units.
    bubble->GetTransform().SetPosition(PuzzleSpace::WorldToPanel(seat.Pos()));
    engine::Vec3 local = bubble->GetTransform().LocalPosition();
    const engine::Vec2 size = rect->SizeDelta();
    // The position is the bubble's centre, so half its height is added to bring the lower edge
    // above the seat: at scale 1 and height 140 the shift is 110 + 70 = 180.
    local.y += kAboveSeat * PuzzleSpace::MapScale() + size.y / 2;
    if (parentRect) {
        // Kept on the screen: a seat at the room's edge gets its bubble pushed inwards.
        const engine::Vec2 room = parentRect->Size();
        // For a parent 1080 wide and a bubble 500 wide the limit is 540 - 250 - 24 = 266 to either
        // side. A bubble too wide for the parent gives 0 and is centred; a negative limit would
        // hand std::clamp reversed bounds.
        const float maxX = std::max(0.0f, room.x / 2 - size.x / 2 - kEdgeMargin);
        local.x = std::clamp(local.x, -maxX, maxX);
    }
    bubble->GetTransform().SetLocalPosition(local);
}

// Harmless when already hidden. Row pulses are not stopped here and run to their end.
void WrongDropHint::Hide() {
    if (engine::GameObject* bubble = bubble_.Get()) {
        engine::Tweens::Kill(bubble);
        bubble->SetActive(false);
    }
    pulsed_.clear();
}

std::string WrongDropHint::Shown() const {
    const engine::GameObject* bubble = bubble_.Get();
    const engine::Text* text = text_.Get();
    // Hide leaves the old sentence in the text, so the active flag decides whether it counts.
    return bubble && text && bubble->IsActiveSelf() ? text->GetText() : std::string{};
}

} // namespace seatwise
