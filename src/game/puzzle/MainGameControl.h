#pragma once
// The level controller of the level scene. It loads the level's map, builds
// the person records, opens the in-level panel, and turns the finger's
// gestures into the drag of one card at a time:
//
//   Idle     --press on a waiting card-->                  Held (hold timer 1 s)
//   Held     --hold timer runs out / upward swipe start--> Lifted (icon floats above the finger)
//   Held     --finger up-->                                Idle (put-down sound)
//   Lifted   --swipe--> icon follows, seat under it looked up and ghosted
//   Lifted   --finger up--> the person judges the drop -->  Settling
//   Settling --the person's settle callback-->             Idle
//
// The whole drag is plain values (the DragPhase and the fields beside it) so a
// recorded gesture stream replays exactly; only the controller changes them,
// the panel, the unattended players and the tests read them. When every
// person is seated the level-complete panel opens.
#include "engine/core/Ref.h"
#include "engine/core/ServiceSlot.h"
#include "engine/core/Vec2.h"
#include "engine/ui/events/CallbackList.h"
#include "game/startup/BaseGameControl.h"

#include <memory>
#include <vector>

namespace engine {
struct Gesture;
}

namespace seatwise {

class BaseLevelModel;
class BaseMap;
class BasePerson;
class GamePanel;
class GameSeat;
class PersonItem;

// Where the drag of a card is (see the diagram above).
enum class DragPhase { Idle, Held, Lifted, Settling };

class MainGameControl : public engine::Cloneable<MainGameControl, BaseGameControl> {
public:
    static constexpr const char* kTypeName = "MainGameControl";
    static constexpr float kHoldSeconds = 1.0f;
    static constexpr engine::Vec2 kSeatQuerySize{0.5f, 0.5f};

    MainGameControl() = default;
    MainGameControl(const MainGameControl& other);

    static MainGameControl* Inst() { return engine::ServiceSlot<MainGameControl>::Get(); }

    void Init() override;
    void InitMap() override;
    // Makes `map` (already in the scene) the level's map: seats, camera, person records.
    void AdoptMap(BaseMap& map, BaseLevelModel& level);
    void UpdatePersonData(BaseLevelModel& level);
    void StartGame() override;

    // Called by the panel for each card it creates; seats a given person at once.
    std::shared_ptr<BasePerson> AddPerson(PersonItem& card);
    std::shared_ptr<BasePerson> GetPerson(int personId) const;
    GameSeat* GetSeat(int seatId) const;
    // Seats a waiting person on its own seat with the full right-drop sequence (the props use this).
    // Not on a lost level (paused from the last life on): nobody is seated there, false.
    bool FinishPerson(int personId);
    void ChackFinish();
    void Finish();

    // ---- the four gesture handlers ----
    void OnFingerDown(const engine::Gesture& gesture);
    void On_SwipeStart(const engine::Gesture& gesture);
    void On_Swipe(const engine::Gesture& gesture);
    // Also called directly (with no gesture) to release a held card.
    void OnFingerUp();
    void OnFingerUp(const engine::Gesture&) { OnFingerUp(); }

    void StartMovePerson();
    void ChackSeat();
    // The first collider on `layerMask` in a 0.5 × 0.5 box at the finger's map point + `offset`.
    GameSeat* GetRaycastHit2(int layerMask, engine::Vec2 offset) const;

    BaseMap* Map() const;
    const std::vector<engine::Ref<GameSeat>>& AllSeatList() const { return seats_; }
    const std::vector<std::shared_ptr<BasePerson>>& AllPerson() const { return persons_; }
    // How many times the level-complete panel was asked for (once per level).
    int FinishCount() const { return finishCount_; }

    // ---- drag state (read-only) ----
    DragPhase Phase() const { return phase_; }
    // A finger holds a card (Held or Lifted).
    bool IsSelect() const { return phase_ == DragPhase::Held || phase_ == DragPhase::Lifted; }
    // The card's icon is off its card (Lifted, or Settling after the drop).
    bool IsStartSwipe() const { return phase_ == DragPhase::Lifted || phase_ == DragPhase::Settling; }
    // The person of the card the finger holds; null when none is held.
    const std::shared_ptr<BasePerson>& SelectPerson() const { return selectPerson_; }
    // Seconds left of the hold that lifts the card (0 once lifted or stopped).
    float DownTimeValue() const { return downTimeValue_; }
    // The seat under the lifted icon.
    GameSeat* CurrentSelectSeat() const;
    // The finger's last screen position (for the seat query and the icon).
    engine::Vec2 PointerScreen() const { return pointerScreen_; }
    // Presses are ignored while paused (a lost level, the results, a banner).
    bool IsPause() const { return isPause_; }
    void SetPause(bool pause) { isPause_ = pause; }
    // Puts the drag into `phase` holding `person`, without the gestures that lead there: what a
    // fault would leave behind, for the unattended players' checks to be tested against.
    void ForceDrag(DragPhase phase, std::shared_ptr<BasePerson> person);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    GamePanel* Panel() const;
    void PlaceCamera(const BaseMap& map);
    void SubscribeGestures();
    void UnsubscribeGestures();
    void OnSettled();
    void StartTutorials();

    engine::Ref<BaseMap> map_;
    engine::Ref<engine::GameObject> mapObject_;
    std::vector<engine::Ref<GameSeat>> seats_;
    std::vector<std::shared_ptr<BasePerson>> persons_;
    engine::ListenerId gestureIds_[4] = {0, 0, 0, 0};
    DragPhase phase_ = DragPhase::Idle;
    std::shared_ptr<BasePerson> selectPerson_;
    float downTimeValue_ = 0;
    engine::Ref<GameSeat> currentSelectSeat_;
    bool isPause_ = false;
    bool started_ = false; // StartGame ran (a second call would take every touch twice)
    engine::Vec2 pointerScreen_;
    int finishCount_ = 0;
};

} // namespace seatwise
