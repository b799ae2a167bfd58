/*
 * Runs one shop row from its prefab settings to the reward. Register checks the settings and
 * copies them onto the component, Awake finds the child widgets, and Init wires the two buttons
 * and draws the row. From there control takes one of two paths: a paid row checks the balance,
 * takes the price and calls GetReward, while an advert row adds to a saved counter and lets
 * RefreshADUI pay once the counter is full. Both paths end in GetReward, which hands the amount to
 * RewardGrant.
 */
#include "game/screens/shop/ShopRewardItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/PlayerModel.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/panel/NoDiamondPanel.h"
#include "game/puzzle/panel/RewardAdvert.h"
#include "game/screens/shop/ShopPanel.h"
#include "game/ui/CurrencyIcon.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/RewardGrant.h"
#include "game/ui/TipPanel.h"
#include "game/ui/UIRoot.h"

namespace seatwise {
namespace {

// Accepts the same five spellings that CurrencyName returns, for rewards and prices alike. Which
// of them may be sold is decided in Register, not here.
CurrencyType ReadCurrency(engine::FieldReader& r, const char* key) {
    return r.Enum<CurrencyType>(key,
                                {{"Coin", CurrencyType::Coin},
                                 {"Diamond", CurrencyType::Diamond},
                                 {"ADTicket", CurrencyType::ADTicket},
                                 {"Prop_Seat", CurrencyType::Prop_Seat},
                                 {"Prop_Condition", CurrencyType::Prop_Condition}},
                                CurrencyType::Diamond);
}

} // namespace

// Copies only the six settings. The child references and button handlers stay empty for the copy's
// own Awake and Init to fill, because copied ones would point at the source row's children.
ShopRewardItem::ShopRewardItem(const ShopRewardItem& other)
    : engine::Cloneable<ShopRewardItem, engine::Behaviour>(other), SaveKey(other.SaveKey),
      currencyType(other.currencyType), RewardNum(other.RewardNum), IsAD(other.IsAD),
      ConsumeType(other.ConsumeType), ConsumeNum(other.ConsumeNum) {}

// A row's settings are checked when the shop is loaded: a row that could not be sold is a content
// error naming the field, not a row that takes a price and gives nothing.
void ShopRewardItem::Register() {
    struct Fields {
        std::string saveKey;
        CurrencyType currencyType = CurrencyType::Diamond;
        int rewardNum = 0;
        bool isAD = false;
        CurrencyType consumeType = CurrencyType::Diamond;
        int consumeNum = 0;
    };
    // The first function reads and checks the prefab fields, the second builds a component from
    // the checked result, so no field is validated at build time.
    engine::ComponentRegistry::Register<Fields>(
        kTypeName,
        [](engine::FieldReader& r) {
            Fields f;
            f.currencyType = ReadCurrency(r, "currencyType");
            if (f.currencyType != CurrencyType::Diamond && f.currencyType != CurrencyType::Prop_Seat &&
                f.currencyType != CurrencyType::Prop_Condition)
                r.Fail("currencyType", "the shop sells only Diamond, Prop_Seat and Prop_Condition");
            f.rewardNum = r.Int("RewardNum");
            if (f.rewardNum < 0) r.Fail("RewardNum", "must not be negative (0 hides the row)");
            f.isAD = r.Bool("IsAD", false);
            f.consumeNum = r.Int("ConsumeNum");
            // ConsumeNum is a price on a paid row and a number of adverts on an advert row. Below
            // 1 a paid row would cost nothing, and RefreshADUI would return without counting.
            if (f.consumeNum < 1) r.Fail("ConsumeNum", "must be at least 1");
            // The two kinds need different fields. An advert row must have a counter key and its
            // ConsumeType is not read, so it keeps the Diamond default. A paid row must name its
            // currency and may leave SaveKey empty, since only the advert path uses the key.
            if (f.isAD) {
                f.saveKey = r.String("SaveKey");
                if (f.saveKey.empty()) r.Fail("SaveKey", "an advert row needs the key of its advert counter");
            } else {
                f.consumeType = ReadCurrency(r, "ConsumeType");
                f.saveKey = r.String("SaveKey", "");
            }
            return f;
        },
        [](engine::GameObject& object, const Fields& f) {
            // Awake reads none of the settings, so it makes no difference whether it runs before
            // or after they are assigned below.
            ShopRewardItem* item = object.AddComponent<ShopRewardItem>();
            if (!item) return;
            item->SaveKey = f.saveKey;
            item->currencyType = f.currencyType;
            item->RewardNum = f.rewardNum;
            item->IsAD = f.isAD;
            item->ConsumeType = f.consumeType;
            item->ConsumeNum = f.consumeNum;
        });
}

void ShopRewardItem::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    adButtonBtn_ = c.Get<engine::Button>("ADButton");
    adScaleTmp_ = c.Get<engine::Text>("ADButton/ADScale");
    buyBtn_ = c.Get<engine::Button>("Buy");
    buyNumTmp_ = c.Get<engine::Text>("Buy/BuyNum");
    buyIconImg_ = c.Get<engine::Image>("Buy/BuyNum/BuyIcon");
    lockImg_ = c.Get<engine::Image>("Lock");
    nameTmp_ = c.Get<engine::Text>("Name");
    iconImg_ = c.Get<engine::Image>("Icon");
    numTmp_ = c.Get<engine::Text>("Num");
}

std::string ShopRewardItem::ADScaleText(int count, int needed) {
    return "领取 " + std::to_string(count) + "/" + std::to_string(needed);
}

std::string ShopRewardItem::CurrencyName(CurrencyType type) {
    switch (type) {
    case CurrencyType::Coin:
        return "Coin";
    case CurrencyType::Diamond:
        return "Diamond";
    case CurrencyType::ADTicket:
        return "ADTicket";
    case CurrencyType::Prop_Seat:
        return "Prop_Seat";
    case CurrencyType::Prop_Condition:
        return "Prop_Condition";
    }
    // Reached only by a value outside the enum, which comes back as its number, so a log line or
    // placement still has some text.
    return std::to_string(static_cast<int>(type));
}

std::string ShopRewardItem::ShortTip(CurrencyType type) {
    switch (type) {
    case CurrencyType::Coin:
        return "体力不足";
    case CurrencyType::Diamond:
        return "钻石不足";
    case CurrencyType::ADTicket:
        return "免广告券不足";
    case CurrencyType::Prop_Seat:
    case CurrencyType::Prop_Condition:
        return "道具不足";
    }
    return "不足";
}

// The handlers are cleared first, so calling Init again does not attach them twice. A row with
// RewardNum 0 is hidden at the end.
void ShopRewardItem::Init() {
    buttons_.Clear();
    buttons_.Add(
        adButtonBtn_.Get(), [this] { ADButtonBtnCB(); }, *this);
    buttons_.Add(
        buyBtn_.Get(), [this] { BuyBtnCB(); }, *this);
    InitUI();
    GetGameObject()->SetActive(RewardNum != 0);
}

// Exactly one of the two buttons is active, chosen by IsAD. An advert row returns early because
// the price and its icon sit under the hidden Buy button.
void ShopRewardItem::InitUI() {
    SetActive(adButtonBtn_, IsAD);
    SetActive(buyBtn_, !IsAD);
    SetActive(lockImg_, false);
    if (engine::Text* numTmp = numTmp_.Get()) numTmp->SetText("x" + std::to_string(RewardNum));
    if (engine::Image* iconImg = iconImg_.Get()) ShowCurrencyIcon(*iconImg, currencyType);
    if (IsAD) {
        RefreshADUI();
        return;
    }
    if (engine::Image* buyIconImg = buyIconImg_.Get()) ShowCurrencyIcon(*buyIconImg, ConsumeType);
    if (engine::Text* buyNumTmp = buyNumTmp_.Get()) buyNumTmp->SetText(std::to_string(ConsumeNum));
}

// Draws the advert progress and also pays a full counter, including one left full from an earlier
// session. With ConsumeNum 3, a count of 2 is shown as 2/3; a count of 3 is reset, the reward is
// given and the label reads 0/3. Adverts beyond the target are not carried over.
void ShopRewardItem::RefreshADUI() {
    PlayerModel* player = DataContral::Player().get();
    if (!player || SaveKey.empty() || ConsumeNum < 1) return;
    int count = player->GetEventNum(SaveKey, false);
    if (count >= ConsumeNum) {
        // The reset comes before the reward. If the counter stayed full, the next refresh would
        // pay a second time.
        player->ResetEventNum(SaveKey);
        count = 0;
        GetReward();
    }
    if (engine::Text* adScaleTmp = adScaleTmp_.Get()) adScaleTmp->SetText(ADScaleText(count, ConsumeNum));
}

void ShopRewardItem::ADButtonBtnCB() {
    // The advert answers later, when the row may be gone, so the callback holds a Ref and checks
    // it instead of capturing the raw pointer.
    engine::Ref<ShopRewardItem> self(this);
    RewardAdvert::Show(CurrencyName(currencyType), adButtonBtn_.Get(), [self](bool granted) {
        ShopRewardItem* row = self.Get();
        PlayerModel* player = DataContral::Player().get();
        if (!row || !granted || !player) return;
        player->GetEventNum(row->SaveKey, true);
        DataContral::SaveData(); // the advert watched counts even if the game ends now
        row->RefreshADUI();
    });
}

// An advert row is turned away here because its ConsumeNum counts adverts and is no price. On a
// shortfall nothing is taken: missing diamonds open NoDiamondPanel, any other currency shows a
// tip.
void ShopRewardItem::BuyBtnCB() {
    WorldModel* world = DataContral::CurrentWorld();
    if (!world || IsAD) return;
    if (!world->IsCurrencyEnough(ConsumeType, static_cast<float>(ConsumeNum))) {
        UIRoot* ui = UIRoot::Inst();
        if (!ui) return;
        if (ConsumeType == CurrencyType::Diamond) {
            ui->Add<NoDiamondPanel>();
        } else if (TipPanel* tip = ui->Add<TipPanel>()) {
            tip->Show(ShortTip(ConsumeType));
        }
        return;
    }
    // The amount passed is a change, not a new balance: a price of 50 goes in as -50. The balance
    // check above must come first.
    world->SetCurrency(ConsumeType, -ConsumeNum);
    GetReward();
}

// Diamonds fly from the row's button to the counter; props rise as tips over the shop. The prefab
// loader refuses a row of any other currency, so no price is ever taken for nothing.
void ShopRewardItem::GetReward() {
    // Only the button that matches IsAD is visible, so the effect starts there, or at the row
    // itself if that button was not found.
    const engine::Button* from = IsAD ? adButtonBtn_.Get() : buyBtn_.Get();
    const engine::Vec3 at =
        from ? from->GetTransform()->Position() : GetGameObject()->GetTransform().Position();
    UIRoot* ui = UIRoot::Inst();
    ShopPanel* shop = ui ? ui->Get<ShopPanel>() : nullptr;
    // Root is null when the shop is not open. The grant is still made, because the reward must not
    // depend on where it is displayed.
    engine::GameObject* root = shop ? shop->RootTra() : nullptr;
    switch (currencyType) {
    case CurrencyType::Diamond:
        RewardGrant::Grant({{CurrencyType::Diamond, RewardNum}}, at, root);
        return;
    case CurrencyType::Prop_Seat:
    case CurrencyType::Prop_Condition:
        RewardGrant::Grant({{currencyType, RewardNum}},
                           iconImg_.Get() ? iconImg_.Get()->GetTransform()->Position() : at, root);
        return;
    // Covers a currencyType assigned in code, since the field is public and only the prefab path
    // goes through the check in Register.
    default:
        engine::LogError("{}: a row of {} gives nothing", kTypeName, CurrencyName(currencyType));
    }
}

void ShopRewardItem::OnDestroy() {
    // The handlers capture this row, so they must not outlive it.
    buttons_.Clear();
}

} // namespace seatwise
