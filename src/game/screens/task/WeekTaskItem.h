#pragma once
// One row of the weekly task screen: the task text with its target, the stars
// it gives, the progress bar and its value, and the claim button (with its
// badge) while the task is finished and not claimed. A claimed row sits at the
// end of the list at half alpha. The rows are authored in the screen's prefab.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/startup/EvtDispatcher.h"
#include "game/ui/PanelButtons.h"

#include <optional>

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine

namespace seatwise {

class WeekTaskItemModel;

class WeekTaskItem : public engine::Cloneable<WeekTaskItem> {
public:
    static constexpr const char* kTypeName = "WeekTaskItem";
    // Stars flying to the bar per claim.
    static constexpr int kStarIcons = 15;
    // Alpha of a claimed row.
    static constexpr float kClaimedAlpha = 0.5f;

    WeekTaskItem() = default;
    WeekTaskItem(const WeekTaskItem& other) : engine::Cloneable<WeekTaskItem>(other) {}

    void Init(WeekTaskItemModel* model);
    void InitUI();
    void RefreshUI();
    // Claims when the task is finished and not claimed yet; nothing otherwise.
    void TryGetReward();
    void GetBtnCB();

    // The stars of the task's reward; nullopt (logged, naming the task) when its RewardNum is
    // not a whole number of 0 or more.
    static std::optional<int> RewardStars(const WeekTaskItemModel& model);

    WeekTaskItemModel* Model = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Image> finishImg_;
    engine::Ref<engine::Text> starNumTmp_;
    engine::Ref<engine::Text> infoTmp_;
    engine::Ref<engine::GameObject> progressImg_;
    engine::Ref<engine::Button> getBtn_;
    engine::Ref<engine::Text> stateInfoTmp_;
    engine::Ref<engine::Slider> progressValueSld_;
    engine::Ref<engine::Text> progressScaleTmp_;
    engine::Ref<engine::GameObject> tipImg_;
    engine::Ref<engine::Image> backgroundImg_;
    void RefreshDayTaskUI(const EvtArgs& args);
    // A claimed row goes to the end of the list, half transparent.
    void MoveToEndFaded();
    void Unsubscribe();

    PanelButtons buttons_;
    ListenerLife life_;
    bool subscribed_ = false;
};

} // namespace seatwise
