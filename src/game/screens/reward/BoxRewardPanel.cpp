#include "game/screens/reward/BoxRewardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/audio/AudioControl.h"
#include "game/puzzle/panel/RewardAdvert.h"
#include "game/screens/reward/LaBaBoxPanel.h"
#include "game/screens/reward/RewardPanel.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/RewardGrant.h"
#include "game/ui/UIRoot.h"
#include "game/util/ToolManager.h"

namespace seatwise {
namespace {

void OptionSound() {
    if (AudioControl* audio = AudioControl::Inst())
        audio->ShowSFX(ToolManager::Probability(50) ? "拉霸宝箱选项出现1" : "拉霸宝箱选项出现2", 0, 1, 1);
}

void Punch(engine::GameObject* object) {
    if (object)
        engine::TransformTweens::PunchScale(object->GetTransform(), {0.2f, 0.2f, 0.2f}, 0.25f, 10, 1.0f)
            .SetUpdate(true);
}

} // namespace

void BoxRewardPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    RootTra = c.Object("Root");
    CenterTra = c.Object("Root/Center");
    ListTra = c.Object("Root/Center/List");
    ADButtonBtn = c.Get<engine::Button>("Root/ADButton");
    NoBtn = c.Get<engine::Button>("Root/No");
    for (std::size_t i = 0; ListTra && i < ListTra->ChildCount(); ++i)
        ListTra->GetChild(i)->SetActive(false);
    SetActive(ADButtonBtn, false);
    SetActive(NoBtn, false);
}

void BoxRewardPanel::Init() {
    BasePanel::Init();
    buttons_.Add(
        ADButtonBtn, [this] { ADButtonBtnCB(); }, *this);
    buttons_.Add(
        NoBtn, [this] { NoBtnCB(); }, *this);
}

void BoxRewardPanel::Init(std::vector<BoxReward> rewards) {
    Rewards = std::move(rewards);
    if (Rewards.size() > kCardNum) Rewards.resize(kCardNum);
    StartRoutine(IShow());
}

engine::GameObject* BoxRewardPanel::Card(int index) const {
    if (!ListTra || index < 0 || index >= static_cast<int>(ListTra->ChildCount())) return nullptr;
    return ListTra->GetChild(static_cast<std::size_t>(index));
}

engine::Routine BoxRewardPanel::IShow() {
    for (int i = 0; i < static_cast<int>(Rewards.size()); ++i) {
        Show(i);
        co_await engine::WaitForSecondsRealtime(0.3);
    }
    if (ADButtonBtn) {
        ADButtonBtn->GetGameObject()->SetActive(true);
        Punch(ADButtonBtn->GetGameObject());
    }
    SetActive(NoBtn, true);
    OptionSound();
}

void BoxRewardPanel::Show(int index) {
    engine::GameObject* card = Card(index);
    if (!card || index >= static_cast<int>(Rewards.size())) return;
    const BoxReward& reward = Rewards[static_cast<std::size_t>(index)];
    OptionSound();
    card->SetActive(true);
    PanelChildren c(*card, kTypeName);
    if (engine::Text* name = c.Get<engine::Text>("Name")) name->SetText(reward.Name());
    if (engine::Text* value = c.Get<engine::Text>("Value")) value->SetText(reward.ValueStr());
    if (engine::Image* icon = c.Get<engine::Image>("Icon")) {
        icon->SetSprite(reward.Icon());
        icon->GetGameObject()->GetTransform().SetLocalScale({reward.IconSize(), reward.IconSize(), 1});
    }
    Punch(card);
}

void BoxRewardPanel::ADButtonBtnCB() {
    engine::Ref<BoxRewardPanel> self(this);
    RewardAdvert::Show(kPlacement, ADButtonBtn, [self](bool granted) {
        BoxRewardPanel* panel = self.Get();
        if (!panel || !granted || panel->claimed_) return;
        panel->Multiple = kCardNum;
        panel->CloseBtnCB();
    });
}

void BoxRewardPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) {
        ui->Close<BoxRewardPanel>(true);
        ui->Close<LaBaBoxPanel>(true);
    }
}

// Energy and diamonds land with RewardPanel's flights; the props with their tips over the screen.
void BoxRewardPanel::GetReward() {
    if (claimed_) return;
    claimed_ = true;
    std::vector<RewardAmount> all;
    const int count = std::min<int>(Multiple, static_cast<int>(Rewards.size()));
    for (int i = 0; i < count; ++i)
        for (const RewardAmount& amount : Rewards[static_cast<std::size_t>(i)].GetReward(1))
            all.push_back(amount);
    LaBaBoxPanel::MarkSpun();
    const std::vector<RewardAmount> granted = RewardGrant::Credit(all);
    std::int32_t coin = 0;
    std::int32_t diamond = 0;
    std::vector<RewardAmount> props;
    for (const RewardAmount& amount : granted) {
        if (amount.type == CurrencyType::Coin)
            coin += amount.amount;
        else if (amount.type == CurrencyType::Diamond)
            diamond += amount.amount;
        else
            props.push_back(amount);
    }
    const engine::Vec3 from = CenterTra ? CenterTra->GetTransform().Position() : engine::Vec3{};
    // The next frame, once this panel and the slot box are gone.
    ToolManager::DoActionRealtime(0.0f, [coin, diamond, props, from] {
        if (!props.empty()) RewardGrant::Show(props, from, nullptr);
        if (coin <= 0 && diamond <= 0) return;
        UIRoot* ui = UIRoot::Inst();
        if (RewardPanel* panel = ui ? ui->Add<RewardPanel>() : nullptr)
            panel->Init(static_cast<float>(coin), static_cast<float>(diamond));
    });
}

void BoxRewardPanel::Close() {
    BasePanel::Close();
    buttons_.Clear();
    GetReward();
}

} // namespace seatwise
