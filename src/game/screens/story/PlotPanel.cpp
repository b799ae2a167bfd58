/*
 * Builds a scrolling list of chapters by cloning one authored row per plot of the current world.
 * Awake looks up the prefab's children, Init wires the close button and calls InitUI, and InitUI
 * hands the plots to CreatPlotRoot in the order of world->Plots. The rows made are kept in
 * plotItems_, which Items() lends out.
 */
#include "game/screens/story/PlotPanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/PlotModel.h"
#include "game/model/WorldModel.h"
#include "game/screens/story/PlotItem.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void PlotPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    rootImg_ = c.Get<engine::Image>("Root");
    titleImg_ = c.Get<engine::Image>("Root/Title");
    endTra_ = c.Object("Root/End");
    viewportImg_ = c.Get<engine::Image>("Root/Scroll View/Viewport");
    contentTra_ = c.Object("Root/Scroll View/Viewport/Content");
    plotItemImg_ = c.Object("Root/Scroll View/Viewport/Content/PlotItem");
    closeBtn_ = c.Get<engine::Button>("Root/Close");
}

engine::GameObject* PlotPanel::RootTra() const {
    engine::Image* root = rootImg_.Get();
    return root ? root->GetGameObject() : nullptr;
}

void PlotPanel::Init() {
    PopupPanel::Init();
    buttons_.Add(
        closeBtn_.Get(), [this] { CloseBtnCB(); }, *this);
    InitUI();
}

void PlotPanel::InitUI() {
    WorldModel* world = DataContral::CurrentWorld();
    engine::GameObject* templateRow = plotItemImg_.Get();
    if (!world || !templateRow || !contentTra_.Get()) return;
    for (const auto& plot : world->Plots)
        CreatPlotRoot(*plot);
    // The template sits inside the same content object its clones are put in, so it is hidden
    // after the loop; left on, it would show as an extra row with no chapter.
    templateRow->SetActive(false);
}

void PlotPanel::CreatPlotRoot(PlotModel& model) {
    engine::GameObject* templateRow = plotItemImg_.Get();
    engine::GameObject* content = contentTra_.Get();
    if (!templateRow || !content) return;
    engine::GameObject* row = engine::Instantiate(*templateRow, content);
    // Switched on explicitly, so a row shows even if the template was saved hidden or InitUI has
    // already hidden it.
    row->SetActive(true);
    PlotItem* item = row->GetComponent<PlotItem>();
    if (!item) {
        engine::LogError("{}: the chapter row template has no PlotItem", kTypeName);
        return;
    }
    item->Init(&model);
    plotItems_.emplace_back(item);
}

void PlotPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<PlotPanel>(true);
}

void PlotPanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
