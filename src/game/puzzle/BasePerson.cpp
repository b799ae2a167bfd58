/*
 * Carries one person of the puzzle from the card in the list to a seat. Init binds the card and
 * the level data; a drag then runs StartMove, Move and TryEnterSeat, which sends the icon home,
 * starts the delayed wrong-seat routine or calls EnterSeat. The card and icon are held through
 * references that may turn up empty, so methods fetch and test them on each use. EnterSeat also
 * serves people who are seated from the start.
 */
#include "game/puzzle/BasePerson.h"

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/model/BaseLevelModel.h"
#include "game/model/DataContral.h"
#include "game/model/GameSupport.h"
#include "game/model/PlayerInfo.h"
#include "game/puzzle/ConditionItem.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/GameSeat.h"
#include "game/puzzle/LevelFeedback.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/PersonItem.h"
#include "game/puzzle/PuzzleSpace.h"
#include "game/puzzle/WrongDropHint.h"
#include "game/startup/EvtDispatcher.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UIRoot.h"
#include "game/util/GameRandom.h"

namespace seatwise {

GamePanel* BasePerson::Panel() {
    UIRoot* ui = UIRoot::Inst();
    return ui ? ui->Get<GamePanel>() : nullptr;
}

void BasePerson::Init(PersonItem& card) {
    card_ = &card;
    BaseLevelModel* level = DataContral::CurrentLevelModel();
    const PersonData* data = level ? level->GetPersonData(card.ID()) : nullptr;
    hasData_ = data != nullptr;
    if (data)
        Data = *data;
    else
        engine::LogError("person {}: not in the current level", card.ID());
    if (engine::Image* icon = card.IconImg()) icon_ = icon->GetGameObject();
    // Rows added earlier are dropped, so AddCondition has to follow Init.
    conditions_.clear();
}

void BasePerson::AddCondition(ConditionItem& row) {
    conditions_.emplace_back(&row);
}

std::string BasePerson::Icon() const {
    PersonItem* card = card_.Get();
    engine::Image* icon = card ? card->IconImg() : nullptr;
    return icon ? icon->Sprite() : Data.Icon;
}

void BasePerson::OnSelect() {
    LevelFeedback::SfxRandom("抓人时", 3);
}

void BasePerson::CancelSelect() {
    LevelFeedback::SfxRandom("放下人时", 3);
}

void BasePerson::StartMove(engine::Vec2 pointerScreen) {
    engine::GameObject* icon = icon_.Get();
    GamePanel* panel = Panel();
    if (!icon || !panel || !panel->ShowTra()) return;
    icon->SetParent(panel->ShowTra(), true);
    PlaceIconOverFinger(pointerScreen);
    // The portrait is picked up: its breathing stops and it grows a little over its shadow.
    engine::Tweens::Kill(icon);
    // The lift grows from the card's InitScale, not from the current scale, which a killed tween
    // may have left between two values.
    const engine::Vec3 rest = card_.Get() ? card_.Get()->InitScale : engine::Vec3{1, 1, 1};
    engine::TransformTweens::Scale(icon->GetTransform(), {rest.x * kLiftScale, rest.y * kLiftScale, rest.z},
                                   0.12f);
    LevelFeedback::Taptic(TapticType::Min);
}

void BasePerson::Move(engine::Vec2 pointerScreen, float /*posScale*/) {
    PlaceIconOverFinger(pointerScreen);
}

void BasePerson::PlaceIconOverFinger(engine::Vec2 pointerScreen) {
    engine::GameObject* icon = icon_.Get();
    if (!icon) return;
    // The finger goes from screen to world to panel coordinates, and the shadow gets the same
    // point as the icon.
    const engine::Vec3 at = PuzzleSpace::WorldToPanel(PuzzleSpace::DragPoint(pointerScreen));
    icon->GetTransform().SetPosition(at);
    if (GamePanel* panel = Panel()) panel->MoveLiftShadow(at);
}

// Expects the icon to have its final parent already, since the pose is set in local values.
// Running tweens are killed first, or they could write over the rest pose; breathing starts last.
void BasePerson::RestIcon(engine::GameObject& icon) {
    PersonItem* card = card_.Get();
    engine::Tweens::Kill(icon);
    icon.GetTransform().SetLocalPosition(PersonItem::kIconHome);
    icon.GetTransform().SetLocalRotation(0);
    icon.GetTransform().SetLocalScale(card ? card->InitScale : engine::Vec3{1, 1, 1});
    if (card) card->StartBreathing(0);
}

void BasePerson::IconGoHome() {
    engine::GameObject* icon = icon_.Get();
    PersonItem* card = card_.Get();
    if (!icon || !card) return;
    icon->SetParent(card->GetGameObject(), false);
    icon->SetAsFirstSibling();
    RestIcon(*icon);
}

// finishCB tells that the drop is over, not how it ended: it gets false for no seat, a wrong seat
// and the right one. CurrentSeat shows whether the person sits. After a wrong drop the call
// normally comes about a second later, at the end of the routine.
void BasePerson::TryEnterSeat(GameSeat* seat, FinishCB finishCB) {
    if (GamePanel* panel = Panel()) panel->HideLiftShadow();
    if (!seat) {
        IconGoHome();
        if (finishCB) finishCB(false);
        return;
    }
    if (seat->ID != SeatID()) {
        LevelFeedback::Sfx("放错");
        LevelFeedback::Effect("Wrong_01", seat->Pos());
        StartFailure(*seat, std::move(finishCB));
        if (GamePanel* panel = Panel()) WrongDropHint::On(*panel).Explain(*this, *seat);
        return;
    }
    EnterSeat(*seat, false);
    if (finishCB) finishCB(false);
}

void BasePerson::StartFailure(GameSeat& seat, FinishCB finishCB) {
    // The failure outlives the panel's routines on purpose: it runs on the persistent support object.
    engine::Behaviour* host = GameSupport::Inst();
    if (!host) {
        engine::LogWarning("no GameSupport: the wrong drop is settled on the panel");
        host = Panel();
    }
    if (!host) {
        IconGoHome();
        if (finishCB) finishCB(false);
        return;
    }
    // The weak pointer lets the person be destroyed while the routine waits, so the routine locks
    // it again after the pause.
    std::weak_ptr<BasePerson> self = weak_from_this();
    engine::Ref<GameSeat> seatRef(&seat);
    // finishCB is copied, not moved, because the fallback below still needs it when no routine
    // starts.
    auto handle =
        host->StartRoutine([self, seatRef, finishCB]() { return IEnterFailSeat(self, seatRef, finishCB); });
    if (handle) return;
    // A refused routine (host inactive or going) must not leave the drag hanging: settle at once.
    engine::LogWarning("the wrong drop could not be shown; it is settled at once");
    IconGoHome();
    if (finishCB) finishCB(false);
}

// The parameters are taken by value: the coroutine keeps its own copies across the waits, where
// references could dangle. The icon jumps to the seat and shakes, and after 0.5 + 0.5 = 1 second
// the life is taken and the icon goes home.
engine::Routine BasePerson::IEnterFailSeat(std::weak_ptr<BasePerson> self, engine::Ref<GameSeat> seat,
                                           FinishCB finishCB) {
    if (auto person = self.lock()) {
        engine::GameObject* icon = person->icon_.Get();
        GameSeat* s = seat.Get();
        if (icon && s) {
            const engine::Vec3 at = PuzzleSpace::WorldToPanel(s->Pos());
            icon->GetTransform().SetPosition(at);
            engine::TransformTweens::PunchRotation(icon->GetTransform(), 30.0f, 0.5f, 10, 1.0f);
            if (GamePanel* panel = Panel()) panel->FlashWrongSeat(at);
        }
        LevelFeedback::Taptic(TapticType::Medium);
    }
    co_await engine::WaitForSeconds(0.5);
    co_await engine::WaitForSeconds(0.5);
    // The panel is looked up again, as it may have gone during the wait. The life is lost and
    // finishCB runs even if the person no longer exists. This step has to stay ahead of the
    // IsPause test below, which asks whether the level was just lost.
    if (GamePanel* panel = Panel()) panel->SetHP(-1);
    if (auto person = self.lock()) person->IconGoHome();
    if (finishCB) finishCB(false);
    // The first wrong drop explains the lives, unless the level has just been lost with it.
    if (MainGameControl* control = MainGameControl::Inst(); control && !control->IsPause())
        TutorialManager::TryStart(&PlayerInfo::ShowHPTutorial, &TutorialManager::ShowHPTutorial);
}

// `isInit` puts the person in place at once and skips the sound, effect, movement and OnPersonSit.
// The person must be owned by a shared_ptr, as shared_from_this needs one.
void BasePerson::EnterSeat(GameSeat& seat, bool isInit) {
    seat_ = &seat;
    seat.SetPerson(shared_from_this());
    PersonItem* card = card_.Get();
    engine::GameObject* icon = icon_.Get();
    GamePanel* panel = Panel();
    if (card && panel && panel->ShowTra()) {
        // The card leaves the list and, with its icon and name, stands for the person on the map.
        engine::GameObject* cardObject = card->GetGameObject();
        // Read before any parent changes. The card moves to where the icon was dropped and the
        // icon then rests on the card, so both start from the drop point.
        const engine::Vec3 at =
            icon ? icon->GetTransform().Position() : cardObject->GetTransform().Position();
        cardObject->SetParent(panel->ShowTra(), true);
        cardObject->GetTransform().SetPosition(at);
        const float scale = PuzzleSpace::MapScale();
        cardObject->GetTransform().SetLocalScale({scale, scale, 1});
        if (icon) {
            icon->SetParent(cardObject, true);
            icon->SetAsFirstSibling();
            RestIcon(*icon);
        }
    }
    const engine::Vec3 seatPanel = PuzzleSpace::WorldToPanel(seat.Pos());
    if (isInit) {
        if (card) {
            card->GetGameObject()->GetTransform().SetPosition(seatPanel);
            card->Finish();
        }
        Finish(false);
        return;
    }
    LevelFeedback::Sfx("放对位置");
    LevelFeedback::Effect("Correct_0" + std::to_string(GameRandom::Get().Range(1, 3)), seat.Pos());
    if (card) {
        engine::TransformTweens::Move(card->GetGameObject()->GetTransform(), seatPanel, 0.15f).OnComplete([] {
            LevelFeedback::Taptic(TapticType::Min);
        });
        card->Finish();
    }
    if (panel) panel->RefreshPersonListState();
    // The conditions are brought up to date before the listeners of OnPersonSit run.
    Finish(false);
    EvtDispatcher::Trigger(Events::OnPersonSit);
}

// Rows whose reference has become empty are skipped. ChackFinish comes after the loop, so it runs
// with the rows already refreshed.
void BasePerson::Finish(bool /*isFast*/) {
    for (auto& row : conditions_)
        if (ConditionItem* item = row.Get()) item->ChackState();
    if (MainGameControl* control = MainGameControl::Inst()) control->ChackFinish();
}

void BasePerson::HideIcon() {
    PersonItem* card = card_.Get();
    if (engine::Image* icon = card ? card->IconImg() : nullptr) icon->SetAlpha(0.5f);
}

void BasePerson::ShowIcon() {
    PersonItem* card = card_.Get();
    if (engine::Image* icon = card ? card->IconImg() : nullptr) icon->SetAlpha(1.0f);
}

// Here only EnterSeat sets the seat, so a wrong drop leaves the value as it was.
GameSeat* BasePerson::CurrentSeat() const {
    return seat_.Get();
}
PersonItem* BasePerson::UIItem() const {
    return card_.Get();
}
engine::GameObject* BasePerson::IconTra() const {
    return icon_.Get();
}

} // namespace seatwise
