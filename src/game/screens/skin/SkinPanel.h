#pragma once
// The skin screen: three tabs (bacon, pot, hand), each with the list of its
// skins (SkinItem rows, built once when the screen opens). The player selects
// an unlocked skin, or watches adverts toward a locked one; the open tab's
// button grows taller. Opened from the home screen's skin tile.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/model/BaseSkinType.h"
#include "game/ui/BasePanel.h"
#include "game/ui/PanelButtons.h"

#include <map>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
} // namespace engine

namespace seatwise {

class SkinItem;
class SkinModel;

class SkinPanel : public engine::Cloneable<SkinPanel, BasePanel> {
public:
    static constexpr const char* kTypeName = "SkinPanel";
    // Tab sizes: closed and open.
    static constexpr float kTabWidth = 297, kTabHeight = 174, kOpenTabHeight = 230;
    static constexpr float kTabSeconds = 0.25f;

    SkinPanel() = default;
    SkinPanel(const SkinPanel& other) : engine::Cloneable<SkinPanel, BasePanel>(other) {}

    void Init() override;
    void InitUI();
    // Opens the tab of `type`; nothing when it is open already (its size tween is left alone).
    void SelectBtn(BaseSkinType type, bool isInit = false);
    // Selects skin `id` of `type` and refreshes the rows of the previous and the new skin.
    void SelectSkin(BaseSkinType type, int id);
    void MeatBtnCB() { SelectBtn(BaseSkinType::Meat); }
    void PotBtnCB() { SelectBtn(BaseSkinType::Pot); }
    void HandBtnCB() { SelectBtn(BaseSkinType::Hand); }
    void CloseBtnCB() override;
    void Close() override;

    // The row of skin `id` of `type`, or null.
    SkinItem* Item(BaseSkinType type, int id) const;
    // The list object of a kind ("Root/SkinRootList/MeatRoot" ...), or null.
    engine::GameObject* ListOf(BaseSkinType type) const;
    // The tab button of a kind, or null.
    engine::Button* TabOf(BaseSkinType type) const;

    SkinModel* Model = nullptr;
    // Hand at first, so that opening the bacon tab at the start takes effect.
    BaseSkinType SelectSkinType = BaseSkinType::Hand;

protected:
    void Awake() override;

private:
    // Children of the prefab (Awake), and the rows made from its template (Init).
    std::map<BaseSkinType, std::map<int, engine::Ref<SkinItem>>> skinItems_;
    engine::Ref<engine::Image> rootImg_;
    engine::Ref<engine::Image> meatRootImg_;
    engine::Ref<engine::Image> potRootImg_;
    engine::Ref<engine::Image> handRootImg_;
    engine::Ref<engine::Image> skinRootListImg_;
    engine::Ref<engine::Image> showImg_;
    engine::Ref<engine::Image> iconImg_;
    engine::Ref<engine::GameObject> skinBtnListTra_;
    engine::Ref<engine::Button> closeBtn_;
    engine::Ref<engine::Button> meatBtn_;
    engine::Ref<engine::Button> potBtn_;
    engine::Ref<engine::Button> handBtn_;
    // The open tab.
    engine::Ref<engine::RectTransform> selectBtnTra_;
    PanelButtons buttons_;
};

} // namespace seatwise
