#pragma once
// One person of the running level (a plain object owned by the level
// controller): its record, its card, the clue rows that wait for it and the
// seat it sits on once placed. It judges drops: the person takes a seat
// exactly when the seat's number is its own seat number; any other free seat
// costs a life after a one-second shake there.
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "game/model/PersonData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Routine;
} // namespace engine

namespace seatwise {

class ConditionItem;
class GamePanel;
class GameSeat;
class PersonItem;

class BasePerson : public std::enable_shared_from_this<BasePerson> {
public:
    using FinishCB = std::function<void(bool)>;
    // How much the portrait grows while it is held over the map.
    static constexpr float kLiftScale = 1.2f;

    // Takes the card, finds the record in the current level by the card's person number.
    void Init(PersonItem& card);
    void AddCondition(ConditionItem& row);
    // Grab and put-down sounds ("抓人时"/"放下人时" + 1..3).
    void OnSelect();
    void CancelSelect();
    // Lifts the icon out of the card onto the panel's drawing layer, floating above the finger.
    void StartMove(engine::Vec2 pointerScreen);
    // The icon follows the finger; `posScale` is not used.
    void Move(engine::Vec2 pointerScreen, float posScale = 1.0f);
    void EndMove() {}
    // The drop on `seat` (null: no seat). `finishCB` gets false once the drop has been dealt with: at
    // once for no seat or the right seat, after the one-second failure for a wrong one.
    void TryEnterSeat(GameSeat* seat, FinishCB finishCB);
    // Seats the person on its seat; `isInit` for a given person at level start (silent).
    void EnterSeat(GameSeat& seat, bool isInit);
    // Re-checks the clue rows, then asks the controller whether the level is done.
    void Finish(bool isFast);
    void HideIcon();
    void ShowIcon();
    // The icon back in its card, first child, at the home position.
    void IconGoHome();

    int ID() const { return Data.PersonID; }
    int SeatID() const { return Data.SeatID; }
    bool IsNeedInit() const { return Data.IsInit; }
    bool IsComplete() const { return CurrentSeat() != nullptr; }
    std::string Icon() const;
    GameSeat* CurrentSeat() const;
    PersonItem* UIItem() const;
    engine::GameObject* IconTra() const;
    const std::vector<engine::Ref<ConditionItem>>& ConditionList() const { return conditions_; }
    // Whether the record was found in the level (a card naming no person cannot be played).
    bool HasData() const { return hasData_; }

    PersonData Data;

private:
    static GamePanel* Panel();
    void PlaceIconOverFinger(engine::Vec2 pointerScreen);
    // The icon at rest in its card: home position, upright, its own scale, breathing.
    void RestIcon(engine::GameObject& icon);
    void StartFailure(GameSeat& seat, FinishCB finishCB);
    static engine::Routine IEnterFailSeat(std::weak_ptr<BasePerson> self, engine::Ref<GameSeat> seat,
                                          FinishCB finishCB);

    engine::Ref<GameSeat> seat_;
    engine::Ref<PersonItem> card_;
    engine::Ref<engine::GameObject> icon_;
    std::vector<engine::Ref<ConditionItem>> conditions_;
    bool hasData_ = false;
};

} // namespace seatwise
