#pragma once
// The slot box's reveal: three cards appear one by one, then the advert
// button (all three for the "laba" advert) and the decline button (the free
// one only). However the panel goes, the rewards it stands for are credited
// once, as it goes: the energy and diamonds are then shown by RewardPanel,
// the props by their tips.
#include "engine/core/Cloneable.h"
#include "engine/core/Routine.h"
#include "game/screens/reward/BoxReward.h"
#include "game/ui/BasePanel.h"
#include "game/ui/PanelButtons.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace seatwise {

class BoxRewardPanel : public engine::Cloneable<BoxRewardPanel, BasePanel> {
public:
    static constexpr const char* kTypeName = "BoxRewardPanel";
    static constexpr const char* kPlacement = "laba";
    static constexpr int kCardNum = 3;

    BoxRewardPanel() = default;
    BoxRewardPanel(const BoxRewardPanel& other) : engine::Cloneable<BoxRewardPanel, BasePanel>(other) {}

    void Init() override;
    void Init(std::vector<BoxReward> rewards);
    engine::Routine IShow();
    void Show(int index);
    void ADButtonBtnCB();
    void NoBtnCB() { CloseBtnCB(); }
    // Credits the first `Multiple` rewards (once) and shows them.
    void GetReward();
    void CloseBtnCB() override;
    void Close() override;

    engine::Button* ADButtonBtn = nullptr;
    engine::GameObject* RootTra = nullptr;
    engine::GameObject* CenterTra = nullptr;
    engine::Button* NoBtn = nullptr;
    engine::GameObject* ListTra = nullptr;
    std::vector<BoxReward> Rewards;
    int Multiple = 1;

protected:
    void Awake() override;

private:
    engine::GameObject* Card(int index) const;
    bool claimed_ = false;
    PanelButtons buttons_;
};

} // namespace seatwise
