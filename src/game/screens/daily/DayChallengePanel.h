#pragma once
// The day's challenge: the day's map picture, a pass rate drawn afresh at each
// opening from the day's range, and by the day's state the advert button that
// unlocks it (-1), the enter button (0) or the finished mark (1). Enter plays
// the day's map as a level; its win marks the day done and pays the day's
// reward. The state returns to locked at the first start on a new day.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PopupPanel.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace seatwise {

class DayChallengePanel : public engine::Cloneable<DayChallengePanel, PopupPanel> {
public:
    static constexpr const char* kTypeName = "DayChallengePanel";
    static constexpr const char* kPlacement = "daychallenge";

    DayChallengePanel() = default;
    DayChallengePanel(const DayChallengePanel& other)
        : engine::Cloneable<DayChallengePanel, PopupPanel>(other) {}

    void Init() override;
    void RefreshUI();
    void RefreshState();
    void ADButtonBtnCB();
    void EnterBtnCB();
    void FinishBtnCB() {}
    void CloseBtnCB() override;
    void Close() override;

    // "实时通关率：<color=#fe0707>72.5%</color>": `fraction` is the rate as the tables hold it (0.725).
    static std::string PassRateText(float fraction);

protected:
    void Awake() override;

private:
    // Children of the prefab (Awake); the reward row may be left out.
    engine::Ref<engine::Button> adButtonBtn_;
    engine::Ref<engine::Image> rootImg_;
    engine::Ref<engine::Text> nameTmp_;
    engine::Ref<engine::Button> closeBtn_;
    engine::Ref<engine::Image> iconImg_;
    engine::Ref<engine::Button> enterBtn_;
    engine::Ref<engine::Button> finishBtn_;
    engine::Ref<engine::Text> infoTmp_;
    engine::Ref<engine::Text> rewardTmp_;
    engine::Ref<engine::Image> rewardImg_;
    PanelButtons buttons_;
};

} // namespace seatwise
