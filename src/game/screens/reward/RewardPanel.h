#pragma once
// The pop-up that shows amounts of energy and diamonds already credited (the
// slot box's haul): a block per positive amount, and on closing the icons fly
// from the blocks to the home panel's counters. The amounts are in the save
// before it opens, so closing it in any way loses nothing. It has no advert
// doubling: its advert button stays hidden.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PopupPanel.h"
#include "game/ui/RewardGrant.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace seatwise {

class RewardPanel : public engine::Cloneable<RewardPanel, PopupPanel> {
public:
    static constexpr const char* kTypeName = "RewardPanel";

    RewardPanel() = default;
    RewardPanel(const RewardPanel& other) : engine::Cloneable<RewardPanel, PopupPanel>(other) {}

    void Init() override;
    // Shows the amounts (whole numbers); a block whose amount is 0 or less is hidden.
    void Init(float coinNum, float diamondNum);
    void CloseBtnCB() override;
    void Close() override;

    // Other amounts of the same haul (props), credited already, that have no block here: they rise as
    // tips with the flights when the panel closes.
    void ShowOnClose(std::vector<RewardAmount> others) { others_ = std::move(others); }

    // The body ("Root") of the panel in front (shown and not covered), or null: where a reward's tips
    // rise so that they are seen.
    static engine::GameObject* FrontBody();

    float CoinNum = 0;
    float DiamondNum = 0;

protected:
    void Awake() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Button> adButtonBtn_;
    engine::Ref<engine::GameObject> rootTra_;
    engine::Ref<engine::GameObject> topTra_;
    engine::Ref<engine::Button> closeBtn_;
    engine::Ref<engine::GameObject> listTra_;
    engine::Ref<engine::GameObject> diamondImg_;
    engine::Ref<engine::GameObject> coinImg_;
    engine::Ref<engine::Text> diamondNumTmp_;
    engine::Ref<engine::Text> coinNumTmp_;
    std::vector<RewardAmount> others_;
    PanelButtons buttons_;
};

} // namespace seatwise
