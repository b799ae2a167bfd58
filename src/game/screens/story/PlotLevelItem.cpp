#include "game/screens/story/PlotLevelItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/PlotLevelModel.h"
#include "game/model/PlotModel.h"
#include "game/screens/MainPanel.h"
#include "game/screens/story/PlotEnterPanel.h"
#include "game/screens/story/PlotPanel.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

#include <string>

namespace seatwise {

void PlotLevelItem::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    StartBtn = c.Get<engine::Button>("Start");
    LockTra = c.Object("Lock");
    LockBtn = c.Optional<engine::Button>("Lock");
    FinishImg = c.Get<engine::Image>("Finish");
    ReStartBtn = c.Get<engine::Button>("Finish/ReStart");
    IDTmp = c.Get<engine::Text>("ID");
    InfoTmp = c.Get<engine::Text>("Info");
    TipTra = c.Object("Tip");
}

void PlotLevelItem::Init(PlotLevelModel* model) {
    Model = model;
    buttons_.Clear();
    buttons_.Add(
        StartBtn, [this] { StartBtnCB(); }, *this);
    buttons_.Add(
        ReStartBtn, [this] { ReStartBtnCB(); }, *this);
    if (!Model) return;
    if (IDTmp) IDTmp->SetText("#" + std::to_string(Model->ID()));
    if (InfoTmp) InfoTmp->SetText(Model->Name());
    RefreshState();
}

void PlotLevelItem::RefreshState() {
    if (!Model) return;
    const bool open = Model->IsUnlock();
    const bool finished = Model->IsFinish();
    const bool current = Model->IsCurrent();
    SetActive(StartBtn, open && current);
    if (LockTra) LockTra->SetActive(!open);
    SetActive(FinishImg, open && finished);
    if (TipTra) TipTra->SetActive(open && !finished && !current);
}

void PlotLevelItem::StartBtnCB() {
    PlotModel* plot = DataContral::CurrentPlotModel();
    UIRoot* ui = UIRoot::Inst();
    MainPanel* home = ui ? ui->Get<MainPanel>() : nullptr;
    if (!Model || !plot || !home || !Model->IsUnlock()) return;
    plot->Select(Model);
    home->StartGame(SceneType::MainScene, LevelType::Plot, [](bool started) {
        if (!started) return; // no energy: the screens stay, the no-energy dialog opens over them
        if (UIRoot* root = UIRoot::Inst()) {
            root->Close<PlotEnterPanel>(true);
            root->Close<PlotPanel>(true);
        }
    });
}

void PlotLevelItem::OnDestroy() {
    buttons_.Clear();
}

} // namespace seatwise
