/*
 * Runs the two props a player can use inside a level: one seats a chosen person, the other
 * completes the people of a chosen clue. The component sits on the in-level panel's own object,
 * finds its children in Awake and wires the four fixed buttons in Start. A tap on a prop button
 * goes through Offer, which opens the overlay directly or after a successful offer. The tap on a
 * mark or clue row then closes the overlay, finishes the people through MainGameControl and takes
 * the payment from the current world.
 */
#include "game/puzzle/panel/PropOverlays.h"

#include "GameConfigurations.pb.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/BasePerson.h"
#include "game/puzzle/ConditionItem.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/GameSeat.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/panel/PropPanel.h"
#include "game/startup/EvtDispatcher.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

#include <algorithm>

namespace seatwise {
namespace {

// Open clue rows under the clue overlay, by their place among the rows.
constexpr engine::Color kOddRow{0.9372549f, 0.93333334f, 0.9098039f, 1}; // #EFEEE8
constexpr engine::Color kEvenRow{1, 0.9647059f, 0.78039217f, 1};         // #FFF6C7

} // namespace

// Does nothing while no level panel exists, and the component check keeps it to one set of props
// per panel, since a second would wire the same buttons again.
void PropOverlays::AttachToOpenLevel() {
    UIRoot* ui = UIRoot::Inst();
    GamePanel* panel = ui ? ui->Get<GamePanel>() : nullptr;
    if (panel && !panel->GetComponent<PropOverlays>()) panel->GetGameObject()->AddComponent<PropOverlays>();
}

GamePanel* PropOverlays::Panel() const {
    return GetComponent<GamePanel>();
}

void PropOverlays::Awake() {
    PanelChildren c(*GetGameObject(), "GamePanel");
    seatBtn_ = c.Get<engine::Button>("Root/PropList/Seat");
    conditionBtn_ = c.Get<engine::Button>("Root/PropList/Condition");
    seatClose_ = c.Get<engine::Button>("Root/Prop/Seat/Close");
    conditionClose_ = c.Get<engine::Button>("Root/Prop/Condition/Close");
    seatOverlay_ = c.Object("Root/Prop/Seat");
    conditionOverlay_ = c.Object("Root/Prop/Condition");
    markTemplate_ = c.Object("Root/Prop/Seat/UnknowItem");
}

void PropOverlays::Start() {
    buttons_.Add(
        seatBtn_.Get(), [this] { SeatBtnCB(); }, *this);
    buttons_.Add(
        conditionBtn_.Get(), [this] { ConditionBtnCB(); }, *this);
    buttons_.Add(
        seatClose_.Get(), [this] { HideSeatProp(); }, *this);
    buttons_.Add(
        conditionClose_.Get(), [this] { HideConditionProp(); }, *this);
}

// The row listeners sit on buttons owned by the clue rows, so they are removed one by one with the
// ids kept in rowClicks_; a row button that is already gone is skipped.
void PropOverlays::OnDestroy() {
    buttons_.Clear();
    for (auto& [button, id] : rowClicks_)
        if (auto* b = button.Get()) b->OnClick().RemoveListener(id);
    rowClicks_.clear();
}

// With a prop in hand its overlay opens; otherwise the offer, and the overlay once one was had.
void PropOverlays::Offer(CurrencyType type, void (PropOverlays::*open)()) {
    // Opening an overlay costs nothing. The count drops only in UseSeatProp or UseConditionProp,
    // so leaving by the close button keeps the prop.
    WorldModel* world = DataContral::CurrentWorld();
    if (!world) return;
    if (world->GetCurrency(type) >= 1) {
        (this->*open)();
        return;
    }
    PropPanel* offer = UIRoot::Open<PropPanel>();
    if (!offer) return;
    // The answer may come after the level panel is gone, so the callback holds a Ref and checks it
    // instead of capturing a bare pointer. A refused offer leaves the overlay closed.
    engine::Ref<PropOverlays> self(this);
    offer->Init(type, 1, [self, open](bool got) {
        if (PropOverlays* p = self.Get(); p && got) (p->*open)();
    });
}

void PropOverlays::SeatBtnCB() {
    Offer(CurrencyType::Prop_Seat, &PropOverlays::ShowSeatProp);
}
void PropOverlays::ConditionBtnCB() {
    Offer(CurrencyType::Prop_Condition, &PropOverlays::ShowConditionProp);
}

// ---- seat prop ----------------------------------------------------------------------------------

void PropOverlays::ShowSeatProp() {
    MainGameControl* control = MainGameControl::Inst();
    if (!control || !seatOverlay_.Get()) return;
    seatOverlay_.Get()->SetActive(true);
    ShowPropButtons(false);
    TempUnknowItemList.clear();
    // People already seated have their icons hidden while the overlay is up, and everyone else
    // gets a mark to tap. HideSeatProp has to run afterwards to bring those icons back.
    for (const auto& person : control->AllPerson()) {
        if (person->IsComplete())
            person->HideIcon();
        else
            CreatUnknowItem(person->ID());
    }
}

// Puts a copy of the mark over the seat that belongs to the person, found through the person's
// SeatID. If any piece is missing, only this person goes without a mark; the loop in ShowSeatProp
// carries on with the rest.
void PropOverlays::CreatUnknowItem(int personId) {
    MainGameControl* control = MainGameControl::Inst();
    auto person = control ? control->GetPerson(personId) : nullptr;
    GameSeat* seat = person ? control->GetSeat(person->SeatID()) : nullptr;
    engine::GameObject* mark = markTemplate_.Get();
    UIRoot* ui = UIRoot::Inst();
    if (!seat || !mark || !ui) {
        engine::LogError("seat prop: no seat or mark for person {}", personId);
        return;
    }
    engine::GameObject* copy = engine::Instantiate(*mark, seatOverlay_.Get());
    copy->SetActive(true);
    // The seat's position has to pass through GetUIPos because the mark lives in the UI, under the
    // overlay.
    copy->GetTransform().SetPosition(ui->GetUIPos(seat->GetGameObject()->GetTransform().Position()));
    if (auto* button = copy->GetComponent<engine::Button>()) {
        engine::Ref<PropOverlays> self(this);
        button->OnClick().AddListener(
            [self, personId] {
                if (PropOverlays* p = self.Get()) p->UseSeatProp(personId);
            },
            engine::Ref<engine::Component>(this));
    }
    TempUnknowItemList.emplace_back(copy);
}

// The id comes by value, so it stays valid after HideSeatProp destroys the marks, the tapped one
// included. The overlay closes before the person is finished, so its pass over completed people
// restores only the icons that ShowSeatProp had hidden.
void PropOverlays::UseSeatProp(int personId) {
    MainGameControl* control = MainGameControl::Inst();
    // A lost level seats nobody: the prop is kept.
    if (control && control->IsPause()) {
        HideSeatProp();
        return;
    }
    EvtDispatcher::Trigger(Events::OnUseProp_Seat);
    HideSeatProp();
    if (control) control->FinishPerson(personId);
    if (WorldModel* world = DataContral::CurrentWorld()) world->SetCurrency(CurrencyType::Prop_Seat, -1);
}

// Serves both the close button and a used prop. Clearing the list after destroying the marks means
// a second call finds nothing left to destroy.
void PropOverlays::HideSeatProp() {
    for (auto& mark : TempUnknowItemList)
        if (auto* m = mark.Get()) engine::Destroy(m);
    TempUnknowItemList.clear();
    if (MainGameControl* control = MainGameControl::Inst())
        for (const auto& person : control->AllPerson())
            if (person->IsComplete()) person->ShowIcon();
    if (auto* overlay = seatOverlay_.Get()) overlay->SetActive(false);
    ShowPropButtons(true);
}

// An open overlay's close button stands where the prop buttons are.
void PropOverlays::ShowPropButtons(bool show) {
    if (GamePanel* panel = Panel())
        if (engine::GameObject* list = panel->PropListTra()) list->SetActive(show);
}

// ---- clue prop ----------------------------------------------------------------------------------

void PropOverlays::ShowConditionProp() {
    GamePanel* panel = Panel();
    if (!panel || !conditionOverlay_.Get()) return;
    conditionOverlay_.Get()->SetActive(true);
    ShowPropButtons(false);
    for (auto& ref : panel->ConditionItems) {
        ConditionItem* row = ref.Get();
        // Rows skipped here never get ShowClick, so a finished clue cannot be chosen and no prop
        // is spent on it.
        if (!row || row->IsFinish) continue; // a completed clue offers nothing
        row->ShowClick();
        engine::Button* click = row->ClickBtn();
        if (!click) continue;
        // Sibling indices count from 0: the row at index 0 gets kEvenRow, the one at index 1
        // kOddRow, the one at index 2 kEvenRow again.
        const bool odd = row->GetGameObject()->GetSiblingIndex() % 2 == 1;
        if (auto* image = click->GetComponent<engine::Image>()) image->SetColor(odd ? kOddRow : kEvenRow);
        // The listeners stay on the rows when the overlay closes, so a row may already be wired
        // from an earlier opening. Adding another would make a single tap run UseConditionProp
        // twice.
        const bool wired = std::any_of(rowClicks_.begin(), rowClicks_.end(),
                                       [click](const auto& entry) { return entry.first.Get() == click; });
        if (wired) continue;
        engine::Ref<PropOverlays> self(this);
        engine::Ref<ConditionItem> target(row);
        const engine::ListenerId id = click->OnClick().AddListener(
            [self, target] {
                PropOverlays* p = self.Get();
                ConditionItem* r = target.Get();
                if (p && r) p->UseConditionProp(*r);
            },
            engine::Ref<engine::Component>(this));
        rowClicks_.emplace_back(engine::Ref<engine::Button>(click), id);
    }
}

void PropOverlays::UseConditionProp(ConditionItem& row) {
    // Closing comes before the pause check, so the prop buttons return and the rows stop taking
    // taps whether or not the prop is used.
    HideConditionProp();
    MainGameControl* control = MainGameControl::Inst();
    WorldModel* world = DataContral::CurrentWorld();
    // A lost level seats nobody: the prop is kept.
    if (control && control->IsPause()) return;
    if (row.Data) {
        for (int personId : row.Data->conditionpersonid()) {
            if (control) control->FinishPerson(personId);
            if (world) world->SetCurrency(CurrencyType::Prop_Condition, -1);
        }
    }
    EvtDispatcher::Trigger(Events::OnUseProp_Condition);
}

// HideClick goes to all rows still alive, finished or not, while their click listeners are left in
// place for the next opening and removed in OnDestroy.
void PropOverlays::HideConditionProp() {
    if (auto* overlay = conditionOverlay_.Get()) overlay->SetActive(false);
    ShowPropButtons(true);
    if (GamePanel* panel = Panel())
        for (auto& ref : panel->ConditionItems)
            if (ConditionItem* row = ref.Get()) row->HideClick();
}

} // namespace seatwise
