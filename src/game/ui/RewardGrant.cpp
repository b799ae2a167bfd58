/*
 * Credits rewards to the models, saves, and then plays the icons and tips as pure display. Grant
 * chains the two halves, feeding Show only what Credit returned, while other callers can run them
 * apart. Delayed tips carry copies and weak references, so they do not depend on the caller's list
 * or on the screen still being there.
 */
#include "game/ui/RewardGrant.h"
#include "game/ui/CurrencyIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "game/model/DataContral.h"
#include "game/model/WeekTaskModel.h"
#include "game/model/WorldModel.h"
#include "game/ui/CurrencyBar.h"
#include "game/ui/Tip.h"
#include "game/ui/UIRoot.h"
#include "game/util/Pool_OBJ.h"
#include "game/util/ToolManager.h"

namespace seatwise {
namespace {

constexpr const char* kTipObject = "UITip";

// Shows one "+N" tip from the pool and schedules its return. `rootGiven` tells a null root that
// the caller chose, which falls back to the interface root, from a screen that has closed since.
void ShowTip(const RewardAmount& reward, engine::Vec3 from, const engine::Ref<engine::GameObject>& root,
             bool rootGiven) {
    engine::GameObject* parent = root.Get();
    if (rootGiven && !parent) return; // the screen closed: the amount is in the save, the tip is skipped
    if (!parent) {
        UIRoot* ui = UIRoot::Inst();
        parent = ui ? ui->RootTra() : nullptr;
    }
    if (!parent) return;
    engine::GameObject* object = Pool_OBJ::GetResources(kTipObject, parent);
    if (!object) return;
    object->GetTransform().SetLocalScale({1, 1, 1});
    object->GetTransform().SetPosition(from);
    if (Tip* tip = object->GetComponent<Tip>()) {
        // Must come before the re-enabling below: Tip reads its rise height in OnEnable, so a
        // later value would count only for the next showing.
        tip->Init("+" + std::to_string(reward.amount), RewardGrant::kTipRise);
        if (engine::Image* icon = tip->Icon()) ShowCurrencyIcon(*icon, reward.type);
    }
    // The rise starts when the object is enabled, so it is re-enabled after the text is set.
    object->SetActive(false);
    object->SetActive(true);
    // Holds a reference instead of the raw pointer, since the tip may be destroyed with its screen
    // before the 0.9 s are over.
    engine::Ref<engine::GameObject> tipRef(object);
    ToolManager::DoAction(static_cast<float>(RewardGrant::kTipLife), [tipRef] {
        if (engine::GameObject* t = tipRef.Get()) Pool_OBJ::RemoveResources(t);
    });
}

} // namespace

void RewardGrant::Grant(const std::vector<RewardAmount>& rewards, engine::Vec3 from,
                        engine::GameObject* tipRoot) {
    // With no world, Credit returns an empty list, so nothing is shown that was not credited.
    Show(Credit(rewards), from, tipRoot);
}

std::vector<RewardAmount> RewardGrant::Credit(const std::vector<RewardAmount>& rewards) {
    WorldModel* world = DataContral::CurrentWorld();
    if (!world) {
        engine::LogError("reward: no world to credit; nothing granted");
        return {};
    }
    std::vector<RewardAmount> granted;
    for (const RewardAmount& reward : rewards) {
        if (reward.amount <= 0) continue;
        world->SetCurrency(reward.type, reward.amount);
        granted.push_back(reward);
    }
    // One save after the loop covers all amounts, and it also runs when none was positive.
    DataContral::SaveData();
    return granted;
}

void RewardGrant::CreditStars(std::int32_t stars) {
    WeekTaskModel* week = DataContral::WeekTask();
    if (!week) {
        engine::LogError("reward: no weekly tasks to add {} stars to; nothing granted", stars);
        return;
    }
    // Only the adding depends on a positive number; the save below runs for 0 as well, to keep the
    // caller's own change.
    if (stars > 0) week->AddStar(stars);
    DataContral::SaveData();
}

void RewardGrant::Show(const std::vector<RewardAmount>& rewards, engine::Vec3 from,
                       engine::GameObject* tipRoot) {
    CurrencyBar* bar = CurrencyBar::Current();
    const engine::Ref<engine::GameObject> root(tipRoot);
    // Noted now, because later an expired reference looks the same as a root that was never given.
    const bool rootGiven = tipRoot != nullptr;
    double delay = 0;
    for (const RewardAmount& reward : rewards) {
        if (reward.amount <= 0) continue;
        // Flights all start at once, without the tips' delay. A currency with no counter on the
        // bar still gets its tip.
        if (bar && bar->HasCounter(reward.type)) bar->FlyCurrency(reward.type, from, kIconCount);
        if (delay <= 0) {
            ShowTip(reward, from, root, rootGiven);
        } else {
            ToolManager::DoAction(static_cast<float>(delay), [reward, from, root, rootGiven] {
                ShowTip(reward, from, root, rootGiven);
            });
        }
        // Skipped amounts take no time slot: 5, 0, 7 shows "+5" at once and "+7" after 0.2 s.
        delay += kTipGap;
    }
}

} // namespace seatwise
