#pragma once
// One story chapter opened: its picture and title, a row (PlotLevelItem) per
// level, and while the chapter is locked the advert button ("解锁剧情 1/3")
// that counts one advert toward unlocking it per reward. The rows are built
// once; they and the advert button are refreshed after every advert result.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PopupPanel.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace seatwise {

class PlotLevelItem;
class PlotModel;

class PlotEnterPanel : public engine::Cloneable<PlotEnterPanel, PopupPanel> {
public:
    static constexpr const char* kTypeName = "PlotEnterPanel";
    // The advert placement of a chapter is this followed by its id.
    static constexpr const char* kPlacement = "plot";

    PlotEnterPanel() = default;
    PlotEnterPanel(const PlotEnterPanel& other) : engine::Cloneable<PlotEnterPanel, PopupPanel>(other) {}

    void Init() override;
    void InitUI();
    void RefreshUI();
    void RefreshADBtn();
    void ADButtonBtnCB();
    void CloseBtnCB() override;
    void Close() override;

    // "解锁剧情 1/3".
    static std::string UnlockText(const PlotModel& model);
    const std::vector<engine::Ref<PlotLevelItem>>& Items() const { return LevelItems; }

    engine::Button* ADButtonBtn = nullptr;
    engine::Text* ADButtonTmp = nullptr;
    engine::Image* RootImg = nullptr;
    engine::Image* TitleImg = nullptr;
    engine::Image* IconImg = nullptr;
    engine::Image* PlotItemImg = nullptr;
    engine::Text* NameTmp = nullptr;
    engine::Image* ViewportImg = nullptr;
    engine::GameObject* PlotLevelItemImg = nullptr;
    engine::GameObject* ContentTra = nullptr;
    engine::Button* CloseBtn = nullptr;
    PlotModel* Model = nullptr;
    std::vector<engine::Ref<PlotLevelItem>> LevelItems;

protected:
    void Awake() override;

private:
    PanelButtons buttons_;
};

} // namespace seatwise
