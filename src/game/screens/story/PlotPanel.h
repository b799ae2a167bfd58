#pragma once
// The story screen: one row (PlotItem) per chapter, in the order of the
// chapter table, built afresh each time it opens, so a chapter finished or a
// reward taken shows on the next opening. Opened from the home screen's story
// tile, locked or not (the rows carry the lock).
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PopupPanel.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
} // namespace engine

namespace seatwise {

class PlotItem;
class PlotModel;

class PlotPanel : public engine::Cloneable<PlotPanel, PopupPanel> {
public:
    static constexpr const char* kTypeName = "PlotPanel";

    PlotPanel() = default;
    PlotPanel(const PlotPanel& other) : engine::Cloneable<PlotPanel, PopupPanel>(other) {}

    void Init() override;
    void InitUI();
    void CreatPlotRoot(PlotModel& model);
    void CloseBtnCB() override;
    void Close() override;

    // The panel body, under which the reward tips appear.
    engine::GameObject* RootTra() const;
    const std::vector<engine::Ref<PlotItem>>& Items() const { return plotItems_; }

protected:
    void Awake() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Image> rootImg_;
    engine::Ref<engine::Image> titleImg_;
    engine::Ref<engine::GameObject> endTra_;
    engine::Ref<engine::Image> viewportImg_;
    engine::Ref<engine::GameObject> plotItemImg_; // the row template, hidden once the rows are built
    engine::Ref<engine::GameObject> contentTra_;
    engine::Ref<engine::Button> closeBtn_;
    std::vector<engine::Ref<PlotItem>> plotItems_;
    PanelButtons buttons_;
};

} // namespace seatwise
