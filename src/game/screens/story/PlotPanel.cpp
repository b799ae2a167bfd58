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
    RootImg = c.Get<engine::Image>("Root");
    TitleImg = c.Get<engine::Image>("Root/Title");
    EndTra = c.Object("Root/End");
    ViewportImg = c.Get<engine::Image>("Root/Scroll View/Viewport");
    ContentTra = c.Object("Root/Scroll View/Viewport/Content");
    PlotItemImg = c.Object("Root/Scroll View/Viewport/Content/PlotItem");
    CloseBtn = c.Get<engine::Button>("Root/Close");
}

engine::GameObject* PlotPanel::RootTra() const {
    return RootImg ? RootImg->GetGameObject() : nullptr;
}

void PlotPanel::Init() {
    PopupPanel::Init();
    buttons_.Add(
        CloseBtn, [this] { CloseBtnCB(); }, *this);
    InitUI();
}

void PlotPanel::InitUI() {
    WorldModel* world = DataContral::CurrentWorld();
    if (!world || !PlotItemImg || !ContentTra) return;
    for (const auto& plot : world->Plots)
        CreatPlotRoot(*plot);
    PlotItemImg->SetActive(false);
}

void PlotPanel::CreatPlotRoot(PlotModel& model) {
    engine::GameObject* row = engine::Instantiate(*PlotItemImg, ContentTra);
    row->SetActive(true);
    PlotItem* item = row->GetComponent<PlotItem>();
    if (!item) {
        engine::LogError("{}: the chapter row template has no PlotItem", kTypeName);
        return;
    }
    item->Init(&model);
    PlotItems.emplace_back(item);
}

void PlotPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<PlotPanel>(true);
}

void PlotPanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
