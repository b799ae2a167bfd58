/*
 * Runs the dialog that gives a seat or clue prop for a watched advert or for diamonds. The
 * parameterless Init wires the buttons, while the other Init fills in the offer and stores the
 * opener's callback. Both ways of paying end in Grant, which credits the prop and marks success
 * before CloseBtnCB closes the dialog and reports IsGet. Backing out takes the same closing path,
 * so the opener then hears false.
 */
#include "game/puzzle/panel/PropPanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/panel/NoDiamondPanel.h"
#include "game/puzzle/panel/RewardAdvert.h"
#include "game/screens/MainPanel.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void PropPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    infoTmp_ = c.Get<engine::Text>("Root/Info");
    seatImg_ = c.Object("Root/Reward/Icons/Prop_Seat");
    conditionImg_ = c.Object("Root/Reward/Icons/Prop_Condition");
    numTmp_ = c.Get<engine::Text>("Root/Reward/Num");
    getBtn_ = c.Get<engine::Button>("Root/Get");
    buyBtn_ = c.Get<engine::Button>("Root/Buy");
    diamondNumTmp_ = c.Get<engine::Text>("Root/Buy/DiamondNum");
    backBtn_ = c.Get<engine::Button>("Root/Back");
}

void PropPanel::Init() {
    PopupPanel::Init();
    UIRoot* ui = UIRoot::Inst();
    if (MainPanel* home = ui ? ui->Get<MainPanel>() : nullptr) home->ShowCurrency();
    buttons_.Add(
        getBtn_.Get(), [this] { GetBtnCB(); }, *this);
    buttons_.Add(
        backBtn_.Get(), [this] { BackBtnCB(); }, *this);
    buttons_.Add(
        buyBtn_.Get(), [this] { BuyBtnCB(); }, *this);
}

void PropPanel::Init(CurrencyType type, int num, std::function<void(bool)> cb) {
    // Stored before the type check, so that a refused offer can still answer the opener through
    // CloseBtnCB.
    CB = std::move(cb);
    if (type != CurrencyType::Prop_Seat && type != CurrencyType::Prop_Condition) {
        engine::LogError("PropPanel: currency {} is not a prop; nothing is offered", static_cast<int>(type));
        CloseBtnCB();
        return;
    }
    Currency = type;
    Num = num;
    const bool seat = type == CurrencyType::Prop_Seat;
    if (auto* o = seatImg_.Get()) o->SetActive(seat);
    if (auto* o = conditionImg_.Get()) o->SetActive(!seat);
    if (auto* t = infoTmp_.Get()) t->SetText(seat ? kSeatInfo : kConditionInfo);
    if (auto* t = numTmp_.Get()) t->SetText("+" + std::to_string(Num));
    if (auto* t = diamondNumTmp_.Get()) t->SetText(std::to_string(DiamondNum));
}

std::string PropPanel::Placement(CurrencyType type) {
    return type == CurrencyType::Prop_Condition ? "prop_conditiontip" : "prop_seattip";
}

void PropPanel::GetBtnCB() {
    // The advert answers later, when the panel may be gone, so the callback holds a Ref and checks
    // it instead of using this.
    engine::Ref<PropPanel> self(this);
    RewardAdvert::Show(Placement(Currency), getBtn_.Get(), [self](bool granted) {
        PropPanel* panel = self.Get();
        if (panel && granted) panel->Grant(); // no reward: the offer stays open
    });
}

void PropPanel::BuyBtnCB() {
    WorldModel* world = DataContral::CurrentWorld();
    if (!world) return;
    if (!world->IsCurrencyEnough(CurrencyType::Diamond, static_cast<float>(DiamondNum))) {
        UIRoot::Open<NoDiamondPanel>();
        return;
    }
    // SetCurrency is given a change, not a new balance: -150 takes the price here, and Grant
    // passes plus Num.
    world->SetCurrency(CurrencyType::Diamond, -DiamondNum);
    Grant();
}

// The closing_ check keeps a second tap or a late advert answer from crediting the prop again.
void PropPanel::Grant() {
    if (closing_) return;
    if (WorldModel* world = DataContral::CurrentWorld()) world->SetCurrency(Currency, Num);
    IsGet = true;
    CloseBtnCB();
}

// The dialog goes first, then the opener hears whether a prop was obtained.
void PropPanel::CloseBtnCB() {
    if (closing_) return;
    closing_ = true;
    // Callback and result move to locals first, so nothing after the close depends on this panel's
    // members. With closing_ already set, a nested call returns at once and the opener hears one
    // answer.
    auto cb = std::move(CB);
    const bool got = IsGet;
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<PropPanel>(true);
    if (cb) cb(got);
}

void PropPanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
    UIRoot* ui = UIRoot::Inst();
    if (MainPanel* home = ui ? ui->Get<MainPanel>() : nullptr) home->HideCurrency(true);
}

} // namespace seatwise
