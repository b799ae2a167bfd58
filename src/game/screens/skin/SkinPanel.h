#pragma once
// The skin screen: three tabs (bacon, pot, hand), each with the list of its
// skins (SkinItem rows, built once when the screen opens). The player selects
// an unlocked skin, or watches adverts toward a locked one; the open tab's
// button grows taller. Opened from the home screen's skin tile.
#include "engine/core/Cloneable.h"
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

    engine::Image* RootImg = nullptr;
    engine::Image* MeatRootImg = nullptr;
    engine::Image* PotRootImg = nullptr;
    engine::Image* HandRootImg = nullptr;
    engine::Image* SkinRootListImg = nullptr;
    engine::Image* ShowImg = nullptr;
    engine::Image* IconImg = nullptr;
    engine::GameObject* SkinBtnListTra = nullptr;
    engine::Button* CloseBtn = nullptr;
    engine::Button* MeatBtn = nullptr;
    engine::Button* PotBtn = nullptr;
    engine::Button* HandBtn = nullptr;
    SkinModel* Model = nullptr;
    std::map<BaseSkinType, std::map<int, SkinItem*>> SkinItemDictionary;
    // Hand at first, so that opening the bacon tab at the start takes effect.
    BaseSkinType SelectSkinType = BaseSkinType::Hand;
    engine::RectTransform* SelectBtnTra = nullptr;

protected:
    void Awake() override;

private:
    PanelButtons buttons_;
};

} // namespace seatwise
