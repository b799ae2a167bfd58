#pragma once
// The shop: the rows placed under "Root/ItemList" — every ShopRewardItem
// (diamonds for adverts, props for diamonds), and two entries of their own:
// "FreeDiamond" opens the free-diamond offer (DiamondPanel) and "LaBa" the
// day's slot box. The home counters come to the front while it is open and
// go back as they were when it closes.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/CurrencyBar.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PopupPanel.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace seatwise {

class ShopRewardItem;

class ShopPanel : public engine::Cloneable<ShopPanel, PopupPanel> {
public:
    static constexpr const char* kTypeName = "ShopPanel";
    static constexpr const char* kLaBaReady = "开始";
    static constexpr const char* kLaBaDone = "明日再来";

    ShopPanel() = default;
    ShopPanel(const ShopPanel& other) : engine::Cloneable<ShopPanel, PopupPanel>(other) {}

    void Init() override;
    void CloseBtnCB() override;
    void Close() override;

    // The panel body, under which the reward tips rise.
    engine::GameObject* RootTra() const { return rootImg_.Get() ? rootImg_.Get()->GetGameObject() : nullptr; }
    const std::vector<engine::Ref<ShopRewardItem>>& Items() const { return ItemList; }

    std::vector<engine::Ref<ShopRewardItem>> ItemList;

protected:
    void Awake() override;
    void Update() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Image> rootImg_;
    engine::Ref<engine::GameObject> titleImg_;
    engine::Ref<engine::Button> closeBtn_;
    engine::Ref<engine::GameObject> shopRewardItemImg_;
    engine::Ref<engine::GameObject> itemListTra_;
    engine::Ref<engine::Button> freeDiamondBtn_;
    engine::Ref<engine::Button> laBaBtn_;
    engine::Ref<engine::Text> laBaLabelTmp_;
    void RefreshLaBa();
    PanelButtons buttons_;
    CurrencyBarLook bar_;
    int laBaFree_ = -1; // unknown
};

} // namespace seatwise
