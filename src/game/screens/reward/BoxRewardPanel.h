#pragma once
// The slot box's reveal: three cards appear one by one, then the advert
// button (all three for the "laba" advert) and the decline button (the free
// one only). However the panel goes, the rewards it stands for are credited
// once, as it goes: the energy and diamonds are then shown by RewardPanel,
// the props by their tips.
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

    // The three reveal cards.
    engine::GameObject* ListTra() const { return listTra_.Get(); }

    std::vector<BoxReward> Rewards;
    int Multiple = 1;

protected:
    void Awake() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Button> adButtonBtn_;
    engine::Ref<engine::GameObject> rootTra_;
    engine::Ref<engine::GameObject> centerTra_;
    engine::Ref<engine::Button> noBtn_;
    engine::Ref<engine::GameObject> listTra_;
    engine::GameObject* Card(int index) const;
    bool claimed_ = false;
    PanelButtons buttons_;
};

} // namespace seatwise
