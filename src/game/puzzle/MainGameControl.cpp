/*
 * Runs one play of a level, from loading its map to opening the finish panel. Init brings in the
 * map first, because the panel's cards come back through AddPerson and are seated by number
 * through GetSeat. After StartGame the subscribed gestures drive the drag: the handlers and the
 * hold timer in Update change phase_, selectPerson_ and pointerScreen_, while ChackSeat keeps
 * currentSelectSeat_ ready for the drop. BasePerson decides the drop and answers through
 * OnSettled. ChackFinish checks the persons against the level's count and ends in Finish.
 */
#include "game/puzzle/MainGameControl.h"

#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"
#include "engine/resources/Prefabs.h"
#include "game/config/Const.h"
#include "game/model/BaseLevelModel.h"
#include "game/model/DataContral.h"
#include "game/model/PlayerInfo.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/BaseMap.h"
#include "game/puzzle/BasePerson.h"
#include "game/puzzle/CameraControl.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/GameSeat.h"
#include "game/puzzle/PersonDataOBJ.h"
#include "game/puzzle/PersonItem.h"
#include "game/puzzle/PuzzleSpace.h"
#include "game/sdk/SDKManager.h"
#include "game/startup/LevelHost.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UIRoot.h"

#include <cmath>

namespace seatwise {
namespace {

// Asked for anew on each use, so a missing input system shows up as null at start as well as at
// teardown.
engine::GestureRecognizer* Gestures() {
    engine::InputSystem* input = engine::InputSystem::Current();
    return input ? &input->Gestures() : nullptr;
}

} // namespace

// Copies the base part alone: a clone starts Idle with no map, persons or listener ids. With
// copied ids, destroying the clone would unsubscribe the source's handlers.
MainGameControl::MainGameControl(const MainGameControl& other) : Cloneable(other) {}

void MainGameControl::Awake() {
    BaseGameControl::Awake();
    engine::ServiceSlot<MainGameControl>::Claim(this);
}

void MainGameControl::OnDestroy() {
    // The handlers capture this, so they go first. The service slot is released last, which lets
    // Inst() still answer during the tutorial and base teardown.
    UnsubscribeGestures();
    // A tutorial still playing when the level is left is offered again next time.
    TutorialManager::OnLevelEnd();
    BaseGameControl::OnDestroy();
    engine::ServiceSlot<MainGameControl>::Release(this);
}

GamePanel* MainGameControl::Panel() const {
    UIRoot* ui = UIRoot::Inst();
    return ui ? ui->Get<GamePanel>() : nullptr;
}

// ---- level start --------------------------------------------------------------------------------

void MainGameControl::Init() {
    // The order counts: InitMap fills the seats and person records, the names are refreshed on
    // those records, and then the panel opens. If the map failed to load, map_ is empty and
    // nothing below runs.
    InitMap();
    BaseLevelModel* level = DataContral::CurrentLevelModel();
    WorldModel* world = DataContral::CurrentWorld();
    if (!map_ || !level) return;
    if (world) level->RefreshPersonName(*world);
    UIRoot::Open<GamePanel>();
    StartGame();
    StartTutorials();
}

void MainGameControl::InitMap() {
    BaseLevelModel* level = DataContral::CurrentLevelModel();
    if (!level) {
        engine::LogError("MainGameControl: no current level to play");
        return;
    }
    const std::string path = "Map/" + level->MapName();
    // The template is checked for a BaseMap before it is instantiated, so a bad map leaves no
    // object behind in the scene.
    auto source = engine::Prefabs::Template(path);
    if (!source || !source->GetComponent<BaseMap>()) {
        engine::LogError("MainGameControl: map \"{}\" {}; the level cannot be played", path,
                         source ? "has no BaseMap" : "did not load");
        return;
    }
    AdoptMap(*engine::Instantiate(*source, nullptr)->GetComponent<BaseMap>(), *level);
}

// Takes the map as the level's: its seats, the camera, and the persons' records.
void MainGameControl::AdoptMap(BaseMap& map, BaseLevelModel& level) {
    engine::GameObject* object = map.GetGameObject();
    mapObject_ = object;
    map_ = &map;
    // Cleared before filling, so adopting another map does not leave seats of the former one for
    // GetSeat to find.
    seats_.clear();
    for (GameSeat* seat : object->GetComponentsInChildren<GameSeat>(true))
        seats_.emplace_back(seat);
    map_.Get()->Init();
    PlaceCamera(*map_.Get());
    for (auto& seat : seats_)
        if (GameSeat* s = seat.Get()) s->Init();
    UpdatePersonData(level);
}

// A map with its room's bounds gets the camera that shows the whole room on this screen; a map
// without them gets the default camera (CamSize 0) or its stored one.
void MainGameControl::PlaceCamera(const BaseMap& map) {
    CameraControl* rig = CameraControl::Inst();
    if (!rig) {
        // A missing rig does not stop the level start; AdoptMap goes on to the seats and records.
        engine::LogWarning("MainGameControl: no camera rig in the level scene");
        return;
    }
    if (map.HasRoom())
        rig->FitRoom({map.RoomMin.x, map.RoomMin.y, map.RoomMax.x, map.RoomMax.y, "room"});
    else if (map.CamSize == 0)
        rig->UpdataCamInfo({0, 0, -20}, 12, 0);
    else
        rig->UpdataCamInfo(map.CamPos, map.CamSize, 0);
}

// A level that already has person records keeps them and the authored ones are not read. Otherwise
// one record is built for each seat with a person under it, in seat order. In both cases the
// authoring objects are hidden.
void MainGameControl::UpdatePersonData(BaseLevelModel& level) {
    const bool keep = level.HasPersonData();
    std::vector<PersonData> built;
    for (auto& seat : seats_) {
        GameSeat* s = seat.Get();
        PersonDataOBJ* person = s ? s->GetGameObject()->GetComponentInChildren<PersonDataOBJ>(true) : nullptr;
        if (!person) continue;
        if (!keep) built.push_back(person->CopaData());
        person->GetGameObject()->SetActive(false);
    }
    if (!keep) level.PersonDatas = std::move(built);
}

void MainGameControl::StartGame() {
    if (started_) return;
    // Set before the calls below, so a nested StartGame returns at once and the gestures are
    // subscribed a single time.
    started_ = true;
    BaseGameControl::StartGame();
    SubscribeGestures();
    if (SDKManager* sdk = SDKManager::Inst())
        sdk->SendEvent("levelstart", {{"number", std::to_string(DataContral::CurrentLevel())}});
}

// Each first-time tutorial runs once per player: its saved flag is cleared as it starts.
void MainGameControl::StartTutorials() {
    // The tutorials are written for the first main levels' maps; a story level or the day's challenge
    // played while the main line is at one of those levels has other persons and seats.
    const WorldModel* world = DataContral::CurrentWorld();
    if (!world || world->levelType != LevelType::Main) return;
    const int level = DataContral::CurrentLevel();
    // Tried on every main level, so a player whose flag is still set gets it later than level 1
    // too; the other two are tied to their level numbers.
    TutorialManager::TryStart(&PlayerInfo::ShowNewTutorial, &TutorialManager::ShowNewTutorial);
    if (level == 2)
        TutorialManager::TryStart(&PlayerInfo::ShowSeatTutorial, &TutorialManager::ShowSeatTutorial);
    if (level == 3)
        TutorialManager::TryStart(&PlayerInfo::ShowConditionTutorial,
                                  &TutorialManager::ShowConditionTutorial);
}

void MainGameControl::SubscribeGestures() {
    engine::GestureRecognizer* g = Gestures();
    if (!g) {
        engine::LogError("MainGameControl: no input system; the level cannot be touched");
        return;
    }
    // Passed with each subscription to tie the handlers to this component.
    engine::Ref<engine::Component> owner(this);
    gestureIds_[0] = g->Subscribe(
        engine::GestureType::TouchStart, [this](const engine::Gesture& e) { OnFingerDown(e); }, owner);
    gestureIds_[1] = g->Subscribe(
        engine::GestureType::TouchUp, [this](const engine::Gesture& e) { OnFingerUp(e); }, owner);
    gestureIds_[2] = g->Subscribe(
        engine::GestureType::SwipeStart, [this](const engine::Gesture& e) { On_SwipeStart(e); }, owner);
    gestureIds_[3] = g->Subscribe(
        engine::GestureType::Swipe, [this](const engine::Gesture& e) { On_Swipe(e); }, owner);
}

// Works without an input system and when called twice: an id of 0 means not subscribed and is
// skipped. The order of types must match the slots filled in SubscribeGestures, or an id would be
// taken off the wrong gesture.
void MainGameControl::UnsubscribeGestures() {
    engine::GestureRecognizer* g = Gestures();
    const engine::GestureType types[4] = {engine::GestureType::TouchStart, engine::GestureType::TouchUp,
                                          engine::GestureType::SwipeStart, engine::GestureType::Swipe};
    for (int i = 0; i < 4; ++i) {
        if (g && gestureIds_[i]) g->Unsubscribe(types[i], gestureIds_[i]);
        gestureIds_[i] = 0;
    }
}

// ---- persons and seats --------------------------------------------------------------------------

std::shared_ptr<BasePerson> MainGameControl::AddPerson(PersonItem& card) {
    auto person = std::make_shared<BasePerson>();
    person->Init(card);
    // Listed before being seated, so a finish check reached while the person sits down already
    // counts it. That lets a given person on the last card complete the level.
    persons_.push_back(person);
    if (person->HasData() && person->IsNeedInit()) {
        if (GameSeat* seat = GetSeat(person->SeatID()))
            person->EnterSeat(*seat, true);
        else
            engine::LogError("given person {} has no seat {} on the map", person->ID(), person->SeatID());
    }
    return person;
}

std::shared_ptr<BasePerson> MainGameControl::GetPerson(int personId) const {
    for (const auto& p : persons_)
        if (p->ID() == personId) return p;
    return nullptr;
}

// A plain search in map order: with a repeated number the first seat wins, and a seat whose object
// is gone is skipped. Null means that no seat has the number.
GameSeat* MainGameControl::GetSeat(int seatId) const {
    for (const auto& s : seats_)
        if (GameSeat* seat = s.Get(); seat && seat->ID == seatId) return seat;
    return nullptr;
}

// False means that nothing was changed: the level is paused, the person is unknown or already
// complete, or its seat is not on the map. The false given to EnterSeat sets this apart from the
// given persons of AddPerson, which pass true.
bool MainGameControl::FinishPerson(int personId) {
    if (isPause_) return false;
    auto person = GetPerson(personId);
    if (!person || person->IsComplete()) return false;
    GameSeat* seat = GetSeat(person->SeatID());
    if (!seat) return false;
    person->EnterSeat(*seat, false);
    return true;
}

void MainGameControl::ChackFinish() {
    // With 6 persons in the level and 5 cards made so far, 5 differs from 6 and the check stops,
    // even if all five are seated.
    BaseLevelModel* level = DataContral::CurrentLevelModel();
    // While the panel is still creating persons (a given person just sat), the level is not done.
    if (!level || static_cast<int>(persons_.size()) != level->PersonNum()) return;
    for (const auto& p : persons_)
        if (!p->IsComplete()) return;
    Finish();
}

void MainGameControl::Finish() {
    if (finishCount_ > 0) return; // the level ends once
    ++finishCount_;
    engine::LogInfo("level {} complete", DataContral::CurrentLevel());
    if (LevelHost* host = LevelHost::Current())
        host->OpenFinishPanel();
    else
        engine::LogInfo("MainGameControl: no level-complete panel is registered");
}

// ---- drag state machine -------------------------------------------------------------------------

void MainGameControl::OnFingerDown(const engine::Gesture& gesture) {
    if (IsStartSwipe()) return; // Lifted or Settling: ignored
    if (isPause_) return;
    engine::LogDebug("OnFingerDown");
    // The card must be on the picked element itself; parents are not searched, so a touch picked
    // on another element selects nothing.
    engine::GameObject* picked = gesture.PickedUIElement();
    PersonItem* card = picked ? picked->GetComponent<PersonItem>() : nullptr;
    if (!card) return;
    auto person = GetPerson(card->ID());
    if (!person || person->IsComplete()) return;
    // Stored at the press because the hold timer may lift the card before another gesture arrives,
    // and StartMove needs a position.
    pointerScreen_ = gesture.position;
    phase_ = DragPhase::Held;
    selectPerson_ = person;
    selectPerson_->OnSelect();
    downTimeValue_ = kHoldSeconds;
}

void MainGameControl::Update() {
    // Counts down while a card is Held. A timer at 0 means the hold was stopped, so a card whose
    // swipe went to the list stays Held without lifting until the finger goes up.
    if (phase_ != DragPhase::Held || downTimeValue_ <= 0) return;
    downTimeValue_ -= static_cast<float>(GetTime().DeltaTime());
    if (downTimeValue_ <= 0) {
        downTimeValue_ = 0;
        StartMovePerson();
    }
}

void MainGameControl::On_SwipeStart(const engine::Gesture& gesture) {
    if (IsStartSwipe()) return;
    const engine::Vec2 d = gesture.deltaPosition;
    engine::LogDebug("On_SwipeStart-({}, {})", d.x, d.y);
    GamePanel* panel = Panel();
    // With a movable list the swipe must go up more than sideways; otherwise any upward swipe
    // lifts. For a delta of (30, 20), k = 1 asks 20 > 30 and the list scrolls, while k = 0 asks 20
    // > 0 and the card lifts.
    const float k = panel && panel->IsCanMove ? 1.0f : 0.0f;
    if (phase_ == DragPhase::Held && d.y > 0 && d.y > std::abs(d.x) * k) {
        pointerScreen_ = gesture.position;
        StartMovePerson();
        return;
    }
    downTimeValue_ = 0; // the swipe scrolls the card list
}

void MainGameControl::On_Swipe(const engine::Gesture& gesture) {
    if (phase_ != DragPhase::Lifted || !selectPerson_) return;
    // Stored before ChackSeat, whose query reads pointerScreen_ and not the icon's place.
    pointerScreen_ = gesture.position;
    selectPerson_->Move(pointerScreen_);
    ChackSeat();
}

void MainGameControl::OnFingerUp() {
    if (!IsSelect()) return; // Idle or Settling: ignored
    engine::LogDebug("OnFingerUp");
    // Read before phase_ changes, because the rest of the method depends on how the card was held.
    const bool lifted = phase_ == DragPhase::Lifted;
    // A lifted card settles into a seat or back to its card; a held one is simply put down.
    phase_ = lifted ? DragPhase::Settling : DragPhase::Idle;
    downTimeValue_ = 0;
    // Moved to a local, so SelectPerson() is already null while the person is still alive for the
    // calls below.
    std::shared_ptr<BasePerson> person = std::move(selectPerson_);
    selectPerson_ = nullptr;
    if (!person) return;
    person->CancelSelect();
    if (!lifted) return;
    // The settle callback may come after the level is left; the reference then gives null and the
    // callback does nothing. phase_ is already Settling here, so a callback that ran inside
    // TryEnterSeat would still end in Idle.
    engine::Ref<MainGameControl> self(this);
    person->TryEnterSeat(currentSelectSeat_.Get(), [self](bool) {
        if (auto* control = self.Get()) control->OnSettled();
    });
}

// Ends the drop whether or not the person was seated. The seat is forgotten here, so the next drag
// does not start with the old one.
void MainGameControl::OnSettled() {
    currentSelectSeat_.Reset();
    if (GamePanel* panel = Panel()) {
        panel->HideTempIcon();
        panel->EndMovePerson();
    }
    if (phase_ == DragPhase::Settling) phase_ = DragPhase::Idle;
}

// Reached from the hold timer and from an upward swipe. It looks up no seat, so a card lifted by
// holding and dropped without a swipe is judged with no seat.
void MainGameControl::StartMovePerson() {
    if (!selectPerson_) return;
    phase_ = DragPhase::Lifted;
    downTimeValue_ = 0;
    selectPerson_->StartMove(pointerScreen_);
    if (GamePanel* panel = Panel()) panel->StartMovePerson();
}

GameSeat* MainGameControl::CurrentSelectSeat() const {
    return currentSelectSeat_.Get();
}

// Leaves the timer, the pointer and the seat as they are, so a forced Held lifts by itself only if
// time was left on the timer.
void MainGameControl::ForceDrag(DragPhase phase, std::shared_ptr<BasePerson> person) {
    phase_ = phase;
    selectPerson_ = std::move(person);
}

void MainGameControl::ChackSeat() {
    GameSeat* seat = GetRaycastHit2(Const::SeatLayer, {0, Const::PersonOffset});
    // The ghost icon is touched only when the seat changes, not on each swipe step. Moving off all
    // seats gives null, which hides it.
    if (seat == currentSelectSeat_.Get()) return;
    currentSelectSeat_ = seat;
    GamePanel* panel = Panel();
    if (!panel) return;
    if (seat && selectPerson_)
        panel->ShowTempIcon(selectPerson_->Icon(), PuzzleSpace::WorldToPanel(seat->Pos()));
    else
        panel->HideTempIcon();
}

GameSeat* MainGameControl::GetRaycastHit2(int layerMask, engine::Vec2 offset) const {
    // The box reaches 0.25 to each side of the shifted point: a finger at (2, 3) with offset (0,
    // 1) covers x 1.75 to 2.25 and y 3.75 to 4.25. A collider whose object has no GameSeat counts
    // as no seat.
    const engine::Vec3 finger = PuzzleSpace::FingerWorld(pointerScreen_);
    engine::BoxCollider2D* hit = engine::Physics2D::OverlapBox({finger.x + offset.x, finger.y + offset.y},
                                                               kSeatQuerySize, 0, layerMask);
    return hit ? hit->GetGameObject()->GetComponent<GameSeat>() : nullptr;
}

// Null until AdoptMap has run.
BaseMap* MainGameControl::Map() const {
    return map_.Get();
}

} // namespace seatwise
