#pragma once
// The slot box: a ring of slots, each with a random reward; the start button
// runs three light trails round the ring, one after another 1 s apart, each
// slowing down onto one of three distinct slots (the first marked free, the
// other two marked for the advert); then BoxRewardPanel reveals the three.
// Game time stands still while it is open and the game's own time scale comes
// back however the panel goes (closed, or destroyed with the interface).
// One spin a day: the day is kept when its rewards are claimed.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/screens/reward/BoxReward.h"
#include "game/ui/BasePanel.h"
#include "game/ui/PanelButtons.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
} // namespace engine

namespace seatwise {

class LaBaBoxPanel : public engine::Cloneable<LaBaBoxPanel, BasePanel> {
public:
    static constexpr const char* kTypeName = "LaBaBoxPanel";
    // Player counter holding the day (DayStamp) of the last claimed spin.
    static constexpr const char* kDayKey = "LaBaDay";
    // Slots drawn in one spin, and laps of each light trail.
    static constexpr int kPickNum = 3;
    static constexpr int kLaps = 3;

    LaBaBoxPanel() = default;
    LaBaBoxPanel(const LaBaBoxPanel& other) : engine::Cloneable<LaBaBoxPanel, BasePanel>(other) {}

    void Init() override;
    void InitUI();
    engine::Routine IRun();
    engine::Routine IShowLight(int targetIndex, int num, bool isFinish, bool isFree);
    void StartBtnCB();
    void CloseBtnCB() override;
    // Closes the box before its spin; once the lights run the box stays, as its hidden close button says.
    void BackKeyCB() override;
    void Close() override;

    // Today's spin is still to be taken.
    static bool IsFreeToday();
    // Keeps today as the day of the last spin (saved with the next save).
    static void MarkSpun();
    // Real seconds to wait after step `i` of `steps`: 0.05, slowing over the last 15 steps to 0.15.
    static double LightStepWait(int i, int steps);

    std::vector<BoxReward> BoxRewardList;
    std::vector<int> SelectIndexs;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::GameObject> rootTra_;
    engine::Ref<engine::Image> centerImg_;
    engine::Ref<engine::GameObject> topTra_;
    engine::Ref<engine::Button> startBtn_;
    engine::Ref<engine::Button> closeBtn_;
    engine::Ref<engine::GameObject> laBaItemImg_;
    engine::Ref<engine::GameObject> listTra_;
    engine::Ref<engine::GameObject> baseLightGroupTra_;
    engine::Ref<engine::Image> lightImg_;
    engine::GameObject* Slot(int index) const;
    int SlotCount() const;
    // Back to the time scale the game had when the panel opened (once).
    void RestoreTime();

    PanelButtons buttons_;
    float savedTimeScale_ = 1.0f;
    bool timeStopped_ = false;
    bool spinning_ = false;
};

} // namespace seatwise
