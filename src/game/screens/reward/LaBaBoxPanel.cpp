/*
 * Fills a ring of slots with random rewards, then runs light trails that stop on slots already
 * chosen. Init stops game time and calls InitUI, which draws the rewards and the winning slots
 * before anything moves, so the lights only play out a settled result. StartBtnCB starts IRun,
 * which launches one IShowLight per winner, and the last of these hands the winners' rewards to
 * BoxRewardPanel. A slot's index in the ring is also its index in BoxRewardList, and SelectIndexs
 * holds such indexes. Because game time is stopped, the routines wait in real seconds.
 */
#include "game/screens/reward/LaBaBoxPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/audio/AudioControl.h"
#include "game/model/DataContral.h"
#include "game/model/DayStamp.h"
#include "game/model/PlayerModel.h"
#include "game/screens/reward/BoxRewardPanel.h"
#include "game/startup/BaseGameControl.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"
#include "game/util/ToolManager.h"

#include <algorithm>

namespace seatwise {

void LaBaBoxPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    rootTra_ = c.Object("Root");
    topTra_ = c.Object("Root/Top");
    startBtn_ = c.Get<engine::Button>("Root/Start");
    closeBtn_ = c.Optional<engine::Button>("Root/Close");
    centerImg_ = c.Get<engine::Image>("Root/Center");
    listTra_ = c.Object("Root/Center/List");
    laBaItemImg_ = c.Object("Root/Center/List/LaBaItem");
    baseLightGroupTra_ = c.Object("Root/Center/BaseLightGroup");
    lightImg_ = c.Get<engine::Image>("Root/Center/BaseLightGroup/Light");
    // The group is a template: it stays hidden, and IShowLight clones it for each trail.
    if (engine::GameObject* baseLightGroupTra = baseLightGroupTra_.Get()) baseLightGroupTra->SetActive(false);
}

bool LaBaBoxPanel::IsFreeToday() {
    PlayerModel* player = DataContral::Player().get();
    // The test is for a different day, not an earlier one, so a stored day later than today also
    // counts as free. Without a player the answer is no.
    return player && player->GetEventNum(kDayKey, false) != DayStamp::Today();
}

void LaBaBoxPanel::MarkSpun() {
    if (PlayerModel* player = DataContral::Player().get())
        player->Data->EventNum[kDayKey] = DayStamp::Today();
}

void LaBaBoxPanel::Init() {
    BasePanel::Init();
    // The guard keeps a repeated Init from saving the scale again while time is already stopped,
    // which could lose the one to go back to.
    if (!timeStopped_) {
        savedTimeScale_ = DataContral::Options().TimeScale;
        timeStopped_ = true;
        BaseGameControl::SetTime(0);
    }
    buttons_.Clear();
    buttons_.Add(
        startBtn_.Get(), [this] { StartBtnCB(); }, *this);
    buttons_.Add(
        closeBtn_.Get(), [this] { CloseBtnCB(); }, *this);
    InitUI();
}

int LaBaBoxPanel::SlotCount() const {
    return listTra_.Get() ? static_cast<int>(listTra_.Get()->ChildCount()) : 0;
}

// An index outside the ring, or a missing list, gives null, so callers check the result before
// use.
engine::GameObject* LaBaBoxPanel::Slot(int index) const {
    return index >= 0 && index < SlotCount() ? listTra_.Get()->GetChild(static_cast<std::size_t>(index))
                                             : nullptr;
}

void LaBaBoxPanel::InitUI() {
    BoxRewardList.clear();
    for (int i = 0; i < SlotCount(); ++i) {
        const BoxReward reward = BoxReward::Draw();
        BoxRewardList.push_back(reward);
        engine::GameObject* slot = Slot(i);
        PanelChildren c(*slot, kTypeName);
        if (engine::Image* icon = c.Get<engine::Image>("Icon")) {
            icon->SetSprite(reward.Icon());
            icon->GetGameObject()->GetTransform().SetLocalScale(
                {reward.IconSize(), reward.IconSize(), reward.IconSize()});
        }
        if (engine::Text* value = c.Get<engine::Text>("Value")) value->SetText(reward.ValueStr());
        // Children 2 and 3 are the result marks: IShowLight later shows 2 on the free slot and 3
        // on the others.
        for (std::size_t mark : {std::size_t{2}, std::size_t{3}})
            if (slot->ChildCount() > mark) slot->GetChild(mark)->SetActive(false);
    }
    // Distinct slots, as many as the ring has up to three.
    std::vector<int> weights(static_cast<std::size_t>(SlotCount()), 1);
    // Equal weights give the slots the same chance. A ring of two slots asks for two picks, since
    // min(3, 2) is 2.
    SelectIndexs = ToolManager::GetIndexsByWeight(std::min(kPickNum, SlotCount()), weights);
    if (SelectIndexs.empty()) engine::LogError("{}: \"Root/Center/List\" has no slots", kTypeName);
    SetActive(startBtn_, !SelectIndexs.empty() && IsFreeToday());
}

void LaBaBoxPanel::StartBtnCB() {
    // Checked again at the press, because the day's spin may have been used since InitUI set the
    // button.
    if (SelectIndexs.empty() || !IsFreeToday()) return;
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX("拉霸转动时音效", 0, 1, 1);
    SetActive(startBtn_, false);
    SetActive(closeBtn_, false);
    spinning_ = true;
    StartRoutine(IRun());
}

engine::Routine LaBaBoxPanel::IRun() {
    // A copy, because this routine sleeps between trails and SelectIndexs is a public member that
    // InitUI replaces.
    const std::vector<int> picks = SelectIndexs;
    for (std::size_t i = 0; i < picks.size(); ++i) {
        const bool last = i + 1 == picks.size();
        StartRoutine(IShowLight(picks[i], kLaps, last, i == 0));
        if (!last) co_await engine::WaitForSecondsRealtime(1.0);
    }
}

double LaBaBoxPanel::LightStepWait(int i, int steps) {
    // With 24 steps, steps 0 to 8 wait 0.05 s. From step 9 each wait grows by 0.01 s, reaching
    // 0.15 s at step 19, and the clamp holds it there through step 23.
    if (i < steps - 15) return 0.05;
    return std::clamp((i - (steps - 15)) * 0.01 + 0.05, 0.05, 0.15);
}

engine::Routine LaBaBoxPanel::IShowLight(int targetIndex, int num, bool isFinish, bool isFree) {
    const int slots = SlotCount();
    if (!baseLightGroupTra_.Get() || !rootTra_.Get() || slots == 0) co_return;
    engine::GameObject* trail = engine::Instantiate(*baseLightGroupTra_.Get(), rootTra_.Get());
    trail->SetActive(true);
    engine::Ref<engine::GameObject> trailRef(trail);
    for (std::size_t k = 0; k < trail->ChildCount(); ++k)
        trail->GetChild(k)->SetActive(false);
    const int lights = static_cast<int>(trail->ChildCount());
    int trailLength = 1;
    const int steps = num * slots;
    // The head's last step lands on the target slot.
    int position = targetIndex + slots + 1;
    for (int i = 0; i < steps; ++i) {
        // The clone may be destroyed during a wait, so it is fetched again through the Ref at each
        // step.
        engine::GameObject* t = trailRef.Get();
        if (!t) co_return;
        for (int k = 0; k < std::min(trailLength, lights); ++k) {
            engine::GameObject* light = t->GetChild(static_cast<std::size_t>(k));
            // Light k sits k slots behind the head. The second modulo handles a tail longer than
            // the position: 9 - 10 = -1 becomes slot 7 of 8.
            if (engine::GameObject* slot = Slot(((position - k) % slots + slots) % slots)) {
                light->GetTransform().SetPosition(slot->GetTransform().Position());
                light->SetActive(true);
            }
        }
        trailLength = std::min(trailLength + 1, lights);
        ++position;
        co_await engine::WaitForSecondsRealtime(LightStepWait(i, steps));
    }
    if (engine::GameObject* t = trailRef.Get()) engine::Destroy(t);
    if (engine::GameObject* slot = Slot(targetIndex)) {
        engine::TransformTweens::PunchScale(slot->GetTransform(), {0.2f, 0.2f, 0.2f}, 0.2f, 10, 1.0f)
            .SetUpdate(true);
        const std::size_t mark = isFree ? 2 : 3;
        if (slot->ChildCount() > mark) slot->GetChild(mark)->SetActive(true);
    }
    // The trails have equal length and start in turn, so the last one started ends last and it
    // alone opens the reveal.
    if (!isFinish) co_return;
    co_await engine::WaitForSecondsRealtime(1.0);
    std::vector<BoxReward> picked;
    // The order of SelectIndexs is kept, so the free pick comes first in the list given to the
    // reveal.
    for (int index : SelectIndexs)
        if (index >= 0 && index < static_cast<int>(BoxRewardList.size()))
            picked.push_back(BoxRewardList[static_cast<std::size_t>(index)]);
    if (UIRoot* ui = UIRoot::Inst()) {
        if (BoxRewardPanel* reveal = ui->Add<BoxRewardPanel>()) reveal->Init(std::move(picked));
    }
}

void LaBaBoxPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<LaBaBoxPanel>(true);
}

void LaBaBoxPanel::BackKeyCB() {
    if (!spinning_) CloseBtnCB();
}

void LaBaBoxPanel::RestoreTime() {
    // Both Close and OnDestroy come here. The flag lets only the first call act, so a later
    // destroy can't overwrite a time scale set after closing.
    if (!timeStopped_) return;
    timeStopped_ = false;
    BaseGameControl::SetTime(savedTimeScale_);
}

void LaBaBoxPanel::Close() {
    BasePanel::Close();
    buttons_.Clear();
    RestoreTime();
}

void LaBaBoxPanel::OnDestroy() {
    RestoreTime();
}

} // namespace seatwise
