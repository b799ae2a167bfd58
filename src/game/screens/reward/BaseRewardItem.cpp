/*
 * Drives one reward row through locked, claimable and claimed, and pays its reward once. The
 * fields come from the prefab through Register or from Init_Coin and Init_Skin; Init then binds
 * the buttons and draws the icon, and RefrshState picks the look from the reached flag and the
 * saved claim. Both buttons end in GetReward, the advert one after a grant. Init must come before
 * RefrshState, because the claim is looked up under Key, and until RefrshState(true) has run
 * GetReward gives nothing.
 */
#include "game/screens/reward/BaseRewardItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/PlayerModel.h"
#include "game/model/SkinModel.h"
#include "game/puzzle/panel/RewardAdvert.h"
#include "game/screens/reward/NewRewardPanel.h"
#include "game/ui/BasePanel.h"
#include "game/ui/CurrencyIcon.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/RewardGrant.h"
#include "game/ui/UIRoot.h"
#include "game/util/ToolManager.h"

#include <cmath>

namespace seatwise {

// Copies only what the row gives. Key, Index, State, RewardCB and the child Refs start at their
// defaults, so a copy needs its own Init and RefrshState.
BaseRewardItem::BaseRewardItem(const BaseRewardItem& other)
    : engine::Cloneable<BaseRewardItem, engine::Behaviour>(other), RewardType(other.RewardType),
      SkinType(other.SkinType), Value(other.Value), IsAD(other.IsAD) {}

void BaseRewardItem::Register() {
    // Holds the parsed values between the two callbacks: the first reads the prefab's fields, the
    // second writes them to a new component. Key isn't among them, so a placed row still needs
    // Init.
    struct Fields {
        BaseRewardType rewardType = BaseRewardType::Coin;
        BaseSkinType skinType = BaseSkinType::Meat;
        float value = 0;
        bool isAD = false;
    };
    engine::ComponentRegistry::Register<Fields>(
        kTypeName,
        [](engine::FieldReader& r) {
            Fields f;
            f.rewardType = r.Enum<BaseRewardType>(
                "RewardType", {{"Coin", BaseRewardType::Coin}, {"Skin", BaseRewardType::Skin}}, f.rewardType);
            f.skinType = r.Enum<BaseSkinType>(
                "SkinType",
                {{"Meat", BaseSkinType::Meat}, {"Pot", BaseSkinType::Pot}, {"Hand", BaseSkinType::Hand}},
                f.skinType);
            f.value = r.Float("Value", 0);
            if (f.value < 0) r.Fail("Value", "must not be negative");
            f.isAD = r.Bool("IsAD", false);
            return f;
        },
        [](engine::GameObject& object, const Fields& f) {
            BaseRewardItem* item = object.AddComponent<BaseRewardItem>();
            if (!item) return;
            item->RewardType = f.rewardType;
            item->SkinType = f.skinType;
            item->Value = f.value;
            item->IsAD = f.isAD;
        });
}

void BaseRewardItem::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    iconImg_ = c.Get<engine::Image>("Icon");
    valueTmp_ = c.Get<engine::Text>("Value");
    lockImg_ = c.Get<engine::Image>("Lock");
    finishImg_ = c.Get<engine::Image>("Finish");
    unLockTra_ = c.Object("UnLock");
    getBtn_ = c.Get<engine::Button>("UnLock/Get");
    adButtonBtn_ = c.Get<engine::Button>("UnLock/ADButton");
}

SkinItemModel* BaseRewardItem::RewardSkin() const {
    SkinModel* skins = DataContral::Skin();
    if (!skins) return nullptr;
    const auto list = skins->SkinListDictionary.find(SkinType);
    // Value counts from 1: 3 gives position 2, and 0 gives -1, which is refused below.
    const long position = std::lround(Value) - 1;
    // The end() test must stay first, because the size is read through the same iterator.
    if (list == skins->SkinListDictionary.end() || position < 0 ||
        position >= static_cast<long>(list->second.size())) {
        engine::LogError("{} \"{}\": no skin {} of kind {}", kTypeName, Key, std::lround(Value),
                         BaseSkinTypeName(SkinType));
        return nullptr;
    }
    return list->second[static_cast<std::size_t>(position)].get();
}

void BaseRewardItem::Init(const std::string& key) {
    Key = key;
    Index = GetGameObject()->GetSiblingIndex();
    // Drops earlier handlers, so a row that is set up again doesn't answer a press twice.
    buttons_.Clear();
    buttons_.Add(
        adButtonBtn_.Get(), [this] { ADButtonBtnCB(); }, *this);
    buttons_.Add(
        getBtn_.Get(), [this] { GetBtnCB(); }, *this);
    SetActive(getBtn_, !IsAD);
    SetActive(adButtonBtn_, IsAD);
    if (RewardType == BaseRewardType::Skin) {
        if (const SkinItemModel* skin = RewardSkin(); skin && iconImg_.Get())
            ShowPlainIcon(*iconImg_.Get(), skin->Icon());
        SetActive(valueTmp_, false);
        // A skin row shows no amount text, so the icon's y goes to 0 while its x stays as placed.
        if (auto* rect = iconImg_.Get()
                             ? iconImg_.Get()->GetGameObject()->GetComponent<engine::RectTransform>()
                             : nullptr)
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
    } else {
        if (engine::Image* iconImg = iconImg_.Get()) ShowCurrencyIcon(*iconImg, CurrencyType::Coin);
        if (engine::Text* valueTmp = valueTmp_.Get()) valueTmp->SetText(std::to_string(std::lround(Value)));
    }
}

void BaseRewardItem::Init_Coin(const std::string& key, bool isAD, float value) {
    // The fields must be set before Init, which chooses the icon and the button from them.
    RewardType = BaseRewardType::Coin;
    IsAD = isAD;
    Value = value;
    Init(key);
}

void BaseRewardItem::Init_Skin(const std::string& key, bool isAD, BaseSkinType skinType, float value) {
    RewardType = BaseRewardType::Skin;
    IsAD = isAD;
    SkinType = skinType;
    Value = value;
    Init(key);
}

bool BaseRewardItem::GetRewardState(const std::string& key) {
    PlayerModel* player = DataContral::Player().get();
    return player && player->GetRewardState(key);
}

void BaseRewardItem::SetReward(const std::string& key) {
    if (PlayerModel* player = DataContral::Player().get()) player->SetReward(key, true);
}

void BaseRewardItem::RefrshState(bool reached) {
    State = reached;
    // One look is on at a time: a row not reached shows the lock even if a claim is saved, a
    // reached one shows its buttons, and a reached one with a claim shows the finish mark.
    const bool claimed = reached && GetRewardState(Key);
    SetActive(lockImg_, !reached);
    SetActive(finishImg_, claimed);
    if (engine::GameObject* unLockTra = unLockTra_.Get()) unLockTra->SetActive(reached && !claimed);
}

void BaseRewardItem::ADButtonBtnCB() {
    // The Ref lets the callback notice that the row was destroyed while the advert ran.
    engine::Ref<BaseRewardItem> self(this);
    RewardAdvert::Show(ToolManager::RemoveNumbers(Key), adButtonBtn_.Get(), [self](bool granted) {
        if (BaseRewardItem* item = self.Get(); item && granted) item->GetReward();
    });
}

void BaseRewardItem::GetBtnCB() {
    GetReward();
    if (RewardCB) RewardCB();
}

// The claim is saved with what it gives before anything is shown, and a row is claimed once.
void BaseRewardItem::GetReward() {
    // Stops a second press or a late advert answer from paying a claimed row again.
    if (!State || GetRewardState(Key)) return;
    if (RewardType == BaseRewardType::Skin) {
        SkinItemModel* skin = RewardSkin();
        SkinModel* skins = DataContral::Skin();
        if (!skin || !skins) return; // a row naming no skin gives nothing and stays claimable
        // The claim and the skin's unlock both go in before SaveData, so one save holds the two
        // together.
        SetReward(Key);
        skins->UnlockItem(SkinType, skin->ID());
        skins->Select(SkinType, skin->ID());
        DataContral::SaveData();
        RefrshState(true);
        if (UIRoot* ui = UIRoot::Inst()) {
            if (NewRewardPanel* panel = ui->Add<NewRewardPanel>()) panel->InitIcon(skin->Icon());
        }
        return;
    }
    SetReward(Key);
    // Runs after SetReward, because it reads the claim back to switch the row to its finished
    // look.
    RefrshState(true);
    const engine::Vec3 from = GetGameObject()->GetTransform().Position();
    // The tip rises over the panel's body, not inside the row's list (whose layout would place it).
    const BasePanel* panel = GetGameObject()->GetComponentInParent<BasePanel>();
    engine::GameObject* body = panel ? panel->GetGameObject()->Find("Root") : nullptr;
    RewardGrant::Grant({{CurrencyType::Coin, static_cast<std::int32_t>(std::lround(Value))}}, from, body);
}

void BaseRewardItem::OnDestroy() {
    // The handlers capture this, so they must go before the row does.
    buttons_.Clear();
}

} // namespace seatwise
