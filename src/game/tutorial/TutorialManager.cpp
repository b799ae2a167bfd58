/*
 * Plays one tutorial at a time, tracked by the shared hasShow. TryStart clears the player's flag
 * and calls a Show function, which opens the panel through Begin, builds a list of steps and hands
 * it to Play. The panel runs the steps and calls Finished at the end, while OnLevelEnd cleans up
 * when the level ends first. Both settle the prop grant before closing the panel. Begin must come
 * before GrantProps, because it ends the listeners tied to life_.
 */
#include "game/tutorial/TutorialManager.h"

#include "GameConfigurations.pb.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/PlayerInfo.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/BasePerson.h"
#include "game/puzzle/ConditionItem.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/GameSeat.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/PersonItem.h"
#include "game/puzzle/panel/PropOverlays.h"
#include "game/startup/EvtDispatcher.h"
#include "game/tutorial/ClickTutorial.h"
#include "game/tutorial/CustomTutorial.h"
#include "game/tutorial/ShowInfoTutorial.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/tutorial/WaitTutorial.h"
#include "game/ui/UIRoot.h"

namespace seatwise {
namespace {

using Steps = std::vector<std::shared_ptr<BaseTutorial>>;

GamePanel* Level() {
    UIRoot* ui = UIRoot::Inst();
    return ui ? ui->Get<GamePanel>() : nullptr;
}

void Hide(engine::GameObject* object) {
    if (object) object->SetActive(false);
}

// The first clue row still open that names someone: the one the clue-prop tutorial taps.
ConditionItem* FirstOpenRow() {
    GamePanel* panel = Level();
    if (!panel) return nullptr;
    for (auto& ref : panel->ConditionItems)
        if (ConditionItem* row = ref.Get();
            row && !row->IsFinish && row->Data && row->Data->conditionpersonid_size() > 0)
            return row;
    return nullptr;
}

// One prop for each person the row names, so a row naming 3 counts as 3. A missing row or one
// without data counts as 1, so ShowConditionTutorial still grants something when no row is open.
int RowCost(const ConditionItem* row) {
    return row && row->Data ? row->Data->conditionpersonid_size() : 1;
}

// Person `id`'s card takes touches (or not), and seat `id` can be hit (or not, or while free).
void HoldBack(int id, bool held) {
    // Releasing works both states out from the game instead of restoring saved ones: the card
    // takes touches only if the person is not complete, and the seat can be hit only while nobody
    // sits there.
    MainGameControl* control = MainGameControl::Inst();
    if (!control) return;
    if (auto person = control->GetPerson(id))
        if (PersonItem* card = person->UIItem())
            if (engine::Image* background = card->Background())
                background->SetRaycastTarget(!held && !person->IsComplete());
    if (GameSeat* seat = control->GetSeat(id))
        if (engine::BoxCollider2D* collider = seat->Collider())
            collider->SetEnabled(!held && !seat->Person());
}

void DemonstrateDrag(int id) {
    MainGameControl* control = MainGameControl::Inst();
    TutorialPanel* panel = UIRoot::Inst() ? UIRoot::Inst()->Get<TutorialPanel>() : nullptr;
    auto person = control ? control->GetPerson(id) : nullptr;
    GameSeat* seat = control ? control->GetSeat(id) : nullptr;
    if (!panel || !person || !seat) return;
    panel->StartHandMove(false, person->IconTra(), seat->GetGameObject());
}

void StopDemonstration() {
    if (TutorialPanel* panel = UIRoot::Inst() ? UIRoot::Inst()->Get<TutorialPanel>() : nullptr)
        panel->EndHandMove();
}

// Persons 7 and 8 are named by number: both must be waiting on the map.
bool FirstLevelFits() {
    MainGameControl* control = MainGameControl::Inst();
    if (!control) return false;
    for (int id : {7, 8}) {
        auto person = control->GetPerson(id);
        if (!person || person->IsComplete() || !control->GetSeat(id)) return false;
    }
    return true;
}

} // namespace

bool TutorialManager::TryStart(Flag flag, void (*show)()) {
    PlayerInfo* player = DataContral::playerData().get();
    if (!player || !(player->*flag) || hasShow) return false;
    // Cleared before show(), so that Begin can set it again when the panel fails to open; clearing
    // it afterwards would undo that.
    player->*flag = false;
    flag_ = flag;
    show();
    // show() may return without starting. flag_ must not go on naming a tutorial that is not
    // playing, since OnLevelEnd sets the flag it names.
    if (!hasShow) flag_ = nullptr;
    return hasShow;
}

// Only the bookkeeping is cleared: unlike OnLevelEnd, this neither runs release_ nor takes a grant
// back.
void TutorialManager::Reset() {
    hasShow = false;
    flag_ = nullptr;
    release_ = nullptr;
    grant_ = {CurrencyType::Prop_Seat, 0, false};
    life_.End();
}

TutorialPanel* TutorialManager::Begin(Flag flag) {
    if (hasShow) return nullptr;
    UIRoot* ui = UIRoot::Inst();
    TutorialPanel* panel = ui ? ui->Add<TutorialPanel>() : nullptr;
    if (!panel) {
        engine::LogWarning("tutorial: the tutorial panel did not open; the tutorial is offered again later");
        // TryStart has already cleared the flag, so it is set again here. hasShow stays false,
        // which is how TryStart learns that nothing started.
        if (DataContral::playerData() && flag) (*DataContral::playerData()).*flag = true;
        return nullptr;
    }
    hasShow = true;
    flag_ = flag;
    life_.End();
    return panel;
}

void TutorialManager::Play(TutorialPanel& panel, Steps steps) {
    panel.StartTutorial(std::move(steps), [] { Finished(); });
}

void TutorialManager::Finished() {
    // Settled before OnFinish, so that the save comes after an unspent grant has been taken back.
    SettleGrant();
    // Dropped without running: at the normal end, the new-player tutorial's last step has already
    // released person 8.
    release_ = nullptr;
    OnFinish();
    hasShow = false;
    flag_ = nullptr;
    life_.End();
}

void TutorialManager::OnFinish() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<TutorialPanel>(true);
    DataContral::SaveData();
}

void TutorialManager::ShowCustomTutorial(Steps steps, std::function<void()> finishCB) {
    if (hasShow) return;
    UIRoot* ui = UIRoot::Inst();
    TutorialPanel* panel = ui ? ui->Get<TutorialPanel>() : nullptr;
    if (!panel) {
        engine::LogWarning("tutorial: a custom tutorial needs the tutorial panel open");
        return;
    }
    hasShow = true;
    // hasShow is cleared only after finishCB returns, so a tutorial requested from inside finishCB
    // is refused.
    panel->StartTutorial(std::move(steps), [finishCB = std::move(finishCB)] {
        OnFinish();
        if (finishCB) finishCB();
        hasShow = false;
    });
}

void TutorialManager::OnLevelEnd() {
    if (!hasShow) return;
    engine::LogInfo("tutorial: cut short by the end of the level; it is offered again next time");
    // Finished does not run on this path, because the panel calls its finish callback only when no
    // step is left. The release has to run here and not just be dropped, as person 8 may still be
    // held back.
    Release();
    SettleGrant();
    if (DataContral::playerData() && flag_) (*DataContral::playerData()).*flag_ = true;
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<TutorialPanel>(true);
    hasShow = false;
    flag_ = nullptr;
    life_.End();
}

void TutorialManager::Release() {
    std::function<void()> release = std::move(release_);
    release_ = nullptr;
    if (release) release();
}

// ---- prop grants ----------------------------------------------------------------------------------

void TutorialManager::GrantProps(CurrencyType type, int amount) {
    // Starts at 0 so that TopUpGrant adds the whole amount. Without a world the amount stays 0,
    // and SettleGrant then takes nothing back.
    grant_ = {type, 0, false};
    TopUpGrant(amount);
    const Events spend =
        type == CurrencyType::Prop_Seat ? Events::OnUseProp_Seat : Events::OnUseProp_Condition;
    // Once a prop of this type is used, the grant is neither topped up nor taken back. Tying the
    // listener to life_ keeps later uses from marking another tutorial's grant.
    EvtDispatcher::AddListener(spend, EvtListener::Callable(
                                          &grant_, [](const EvtArgs&) { grant_.spent = true; }, life_));
}

// Brings the grant to `amount` (the target's cost may change while the tutorial waits).
void TutorialManager::TopUpGrant(int amount) {
    WorldModel* world = DataContral::CurrentWorld();
    if (!world || grant_.spent || amount == grant_.amount) return;
    // SetCurrency gets the difference, not the total: with 2 granted and a row that now costs 3 it
    // gets 1, and with a row that costs 1 it gets -1.
    world->SetCurrency(grant_.type, amount - grant_.amount);
    grant_.amount = amount;
}

// A grant the tutorial's tap did not spend goes back.
void TutorialManager::SettleGrant() {
    if (grant_.amount > 0 && !grant_.spent) {
        if (WorldModel* world = DataContral::CurrentWorld()) world->SetCurrency(grant_.type, -grant_.amount);
    }
    grant_ = {CurrencyType::Prop_Seat, 0, false};
}

// ---- the scripted tutorials -----------------------------------------------------------------------

void TutorialManager::ShowNewTutorial() {
    if (hasShow) return;
    if (!FirstLevelFits()) {
        engine::LogWarning(
            "tutorial: this level has no waiting persons 7 and 8; the new-player tutorial is skipped");
        return;
    }
    TutorialPanel* panel = Begin(&PlayerInfo::ShowNewTutorial);
    if (!panel) return;
    if (GamePanel* level = Level()) {
        Hide(level->SeatBtn());
        Hide(level->ConditionBtn());
    }
    // Set before any step starts, so a level that ends during any of the steps can undo the hold.
    release_ = [] { HoldBack(8, false); };
    Steps steps;
    steps.push_back(std::make_shared<WaitTutorial>(panel, kFirstWait));
    steps.push_back(std::make_shared<CustomTutorial>(
        panel, Events::OnPersonSit,
        [] {
            HoldBack(8, true);
            DemonstrateDrag(7);
        },
        [] { StopDemonstration(); }));
    steps.push_back(std::make_shared<CustomTutorial>(
        panel, Events::OnPersonSit,
        [] {
            HoldBack(8, false);
            DemonstrateDrag(8);
        },
        [] { StopDemonstration(); }));
    Play(*panel, std::move(steps));
}

void TutorialManager::ShowSeatTutorial() {
    if (hasShow) return;
    TutorialPanel* panel = Begin(&PlayerInfo::ShowSeatTutorial);
    if (!panel) return;
    GamePanel* level = Level();
    GrantProps(CurrencyType::Prop_Seat, 1);
    if (level) Hide(level->ConditionBtn());
    Steps steps;
    steps.push_back(std::make_shared<WaitTutorial>(panel, kFirstWait));
    steps.push_back(std::make_shared<ClickTutorial>(panel, true, engine::Vec3{0, 0, 0}, [] {
        GamePanel* p = Level();
        return p ? p->SeatBtn() : nullptr;
    }));
    steps.push_back(
        std::make_shared<ClickTutorial>(panel, true, engine::Vec3{0, 0, 0}, []() -> engine::GameObject* {
            GamePanel* p = Level();
            PropOverlays* props = p ? p->GetComponent<PropOverlays>() : nullptr;
            if (!props || props->TempUnknowItemList.empty()) return nullptr;
            return props->TempUnknowItemList.front().Get();
        }));
    Play(*panel, std::move(steps));
}

void TutorialManager::ShowConditionTutorial() {
    if (hasShow) return;
    TutorialPanel* panel = Begin(&PlayerInfo::ShowConditionTutorial);
    if (!panel) return;
    // Counted from the row that is first now: if it names 2 persons, 2 props are granted. The last
    // step corrects the number if needed.
    GrantProps(CurrencyType::Prop_Condition, RowCost(FirstOpenRow()));
    Steps steps;
    steps.push_back(std::make_shared<WaitTutorial>(panel, kFirstWait));
    steps.push_back(std::make_shared<ClickTutorial>(panel, true, engine::Vec3{0, 0, 0}, [] {
        GamePanel* p = Level();
        return p ? p->ConditionBtn() : nullptr;
    }));
    steps.push_back(
        std::make_shared<ClickTutorial>(panel, true, engine::Vec3{0, 0, 0}, []() -> engine::GameObject* {
            ConditionItem* row = FirstOpenRow();
            engine::Button* click = row ? row->ClickBtn() : nullptr;
            if (!click) return nullptr;
            // The row is looked up afresh at each call and may not be the one the grant was
            // counted for, so the grant is brought to its cost before the tap.
            TopUpGrant(RowCost(row));
            return click->GetGameObject();
        }));
    Play(*panel, std::move(steps));
}

void TutorialManager::ShowHPTutorial() {
    if (hasShow) return;
    TutorialPanel* panel = Begin(&PlayerInfo::ShowHPTutorial);
    if (!panel) return;
    engine::Ref<TutorialPanel> ref(panel);
    Steps steps;
    // The step runs this before it shows the message, so an early return only leaves out the
    // spotlight; the text still appears.
    steps.push_back(std::make_shared<ShowInfoTutorial>(panel, kHPInfo, [ref] {
        TutorialPanel* p = ref.Get();
        GamePanel* level = Level();
        engine::Image* background = p ? p->InfoBackground() : nullptr;
        if (!background || !level || level->HPList.size() < 2 || !level->HPList[1].Get()) return;
        TutorialPanel::CloseSpotlight(*background);
        const engine::Vec3 life = level->HPList[1].Get()->GetTransform().Position();
        if (engine::Material* material = background->GetMaterial())
            material->SetVector("_Center", TutorialPanel::SpotlightCenter(life));
    }));
    Play(*panel, std::move(steps));
}

} // namespace seatwise
