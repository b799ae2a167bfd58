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
    const std::vector<engine::Ref<PlotLevelItem>>& Items() const { return levelItems_; }
    // The chapter shown (null when opened without one).
    PlotModel* Model() const { return model_; }
    engine::Button* ADButtonBtn() const { return adButtonBtn_.Get(); }

protected:
    void Awake() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Button> adButtonBtn_;
    engine::Ref<engine::Text> adButtonTmp_;
    engine::Ref<engine::Image> rootImg_;
    engine::Ref<engine::Image> titleImg_;
    engine::Ref<engine::Image> iconImg_;
    engine::Ref<engine::Image> plotItemImg_;
    engine::Ref<engine::Text> nameTmp_;
    engine::Ref<engine::Image> viewportImg_;
    engine::Ref<engine::GameObject> plotLevelItemImg_; // the row template, hidden once the rows are built
    engine::Ref<engine::GameObject> contentTra_;
    engine::Ref<engine::Button> closeBtn_;
    PlotModel* model_ = nullptr;
    std::vector<engine::Ref<PlotLevelItem>> levelItems_;
    PanelButtons buttons_;
};

} // namespace seatwise
