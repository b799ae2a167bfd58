/*
 * Reveals the drawn rewards card by card, then shows an advert button and a No button, and pays
 * out as the panel closes. Init(rewards) stores the list and starts IShow, which calls Show for
 * each card and brings up the buttons last. A granted advert raises Multiple and closes; Close
 * calls GetReward, which credits the first Multiple cards and leaves the display to an action that
 * runs a frame later. claimed_ keeps the payout to one time, whichever way closing is reached.
 */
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
    rootTra_ = c.Object("Root");
    centerTra_ = c.Object("Root/Center");
    listTra_ = c.Object("Root/Center/List");
    adButtonBtn_ = c.Get<engine::Button>("Root/ADButton");
    noBtn_ = c.Get<engine::Button>("Root/No");
    // Cards and buttons start hidden; IShow turns them on in order, so neither button can be
    // pressed before the last card is out.
    for (std::size_t i = 0; listTra_.Get() && i < listTra_.Get()->ChildCount(); ++i)
        listTra_.Get()->GetChild(i)->SetActive(false);
    SetActive(adButtonBtn_, false);
    SetActive(noBtn_, false);
}

void BoxRewardPanel::Init() {
    BasePanel::Init();
    buttons_.Add(
        adButtonBtn_.Get(), [this] { ADButtonBtnCB(); }, *this);
    buttons_.Add(
        noBtn_.Get(), [this] { NoBtnCB(); }, *this);
}

void BoxRewardPanel::Init(std::vector<BoxReward> rewards) {
    Rewards = std::move(rewards);
    // Extra rewards are dropped here, so they are neither shown nor paid.
    if (Rewards.size() > kCardNum) Rewards.resize(kCardNum);
    StartRoutine(IShow());
}

// Null for a missing list or an index outside it, which lets Show skip a reward that has no card.
engine::GameObject* BoxRewardPanel::Card(int index) const {
    if (!listTra_.Get() || index < 0 || index >= static_cast<int>(listTra_.Get()->ChildCount()))
        return nullptr;
    return listTra_.Get()->GetChild(static_cast<std::size_t>(index));
}

engine::Routine BoxRewardPanel::IShow() {
    for (int i = 0; i < static_cast<int>(Rewards.size()); ++i) {
        Show(i);
        // Three rewards appear at about 0, 0.3 and 0.6 seconds and the buttons at 0.9, as the wait
        // also follows the last card.
        co_await engine::WaitForSecondsRealtime(0.3);
    }
    if (adButtonBtn_.Get()) {
        adButtonBtn_.Get()->GetGameObject()->SetActive(true);
        Punch(adButtonBtn_.Get()->GetGameObject());
    }
    SetActive(noBtn_, true);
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
    // The slot's name is the family's attribute; the line under it says what the player gets here.
    if (engine::Text* gain = c.Optional<engine::Text>("Gain")) gain->SetText(reward.GainText());
    Punch(card);
}

void BoxRewardPanel::ADButtonBtnCB() {
    engine::Ref<BoxRewardPanel> self(this);
    RewardAdvert::Show(kPlacement, adButtonBtn_.Get(), [self](bool granted) {
        BoxRewardPanel* panel = self.Get();
        // A late answer must not raise Multiple or close anything once the payout is made.
        if (!panel || !granted || panel->claimed_) return;
        // Set before closing, because GetReward reads Multiple during Close.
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
    // Set before anything is credited, so a second call during the payout returns at once.
    claimed_ = true;
    std::vector<RewardAmount> all;
    // Multiple counts cards here and is not a factor: a Multiple of 2 with three rewards pays the
    // first two once each.
    const int count = std::min<int>(Multiple, static_cast<int>(Rewards.size()));
    for (int i = 0; i < count; ++i)
        for (const RewardAmount& amount : Rewards[static_cast<std::size_t>(i)].GetReward(1))
            all.push_back(amount);
    LaBaBoxPanel::MarkSpun();
    // The totals below come from what Credit returned, not from what was asked. A return of 1 seat
    // prop, 212 diamonds and 4 energy gives diamond 212, coin 4 and one entry in props.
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
    // Read now and captured by value, since the panel's objects may be gone when the action runs.
    const engine::Vec3 from = centerTra_.Get() ? centerTra_.Get()->GetTransform().Position() : engine::Vec3{};
    // The next frame, once this panel and the slot box are gone: the energy and diamonds in
    // RewardPanel, which shows the props with them as it closes; without energy or diamonds the props
    // rise over whatever is then in front (the screen the box was opened from).
    ToolManager::DoActionRealtime(0.0f, [coin, diamond, props, from] {
        UIRoot* ui = UIRoot::Inst();
        RewardPanel* panel = ui && (coin > 0 || diamond > 0) ? ui->Add<RewardPanel>() : nullptr;
        if (panel) {
            panel->Init(static_cast<float>(coin), static_cast<float>(diamond));
            panel->ShowOnClose(props);
        } else if (!props.empty()) {
            RewardGrant::Show(props, from, RewardPanel::FrontBody());
        }
    });
}

void BoxRewardPanel::Close() {
    BasePanel::Close();
    buttons_.Clear();
    // Paying here, and not in a button's handler, covers a close with or without the advert.
    GetReward();
}

} // namespace seatwise
