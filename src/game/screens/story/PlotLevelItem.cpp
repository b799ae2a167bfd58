/*
 * Shows one level of a story chapter and starts it. Init binds the level and its buttons, and
 * RefreshState picks the visible parts from the model's unlocked, finished and current flags;
 * PlotEnterPanel calls it again after an advert. Starting selects the level in the current chapter
 * and asks the home screen to begin, and the story screens close only once the game has really
 * started.
 */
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
    startBtn_ = c.Get<engine::Button>("Start");
    lockTra_ = c.Object("Lock");
    // Looked up as optional, so the "Lock" object may come without a button.
    lockBtn_ = c.Optional<engine::Button>("Lock");
    finishImg_ = c.Get<engine::Image>("Finish");
    reStartBtn_ = c.Get<engine::Button>("Finish/ReStart");
    idTmp_ = c.Get<engine::Text>("ID");
    infoTmp_ = c.Get<engine::Text>("Info");
    tipTra_ = c.Object("Tip");
}

void PlotLevelItem::Init(PlotLevelModel* model) {
    model_ = model;
    buttons_.Clear();
    buttons_.Add(
        startBtn_.Get(), [this] { StartBtnCB(); }, *this);
    buttons_.Add(
        reStartBtn_.Get(), [this] { ReStartBtnCB(); }, *this);
    // A row without a level keeps the prefab's texts, and StartBtnCB does nothing for it.
    if (!model_) return;
    if (engine::Text* id = idTmp_.Get()) id->SetText("#" + std::to_string(model_->ID()));
    if (engine::Text* info = infoTmp_.Get()) info->SetText(model_->Name());
    RefreshState();
}

void PlotLevelItem::RefreshState() {
    if (!model_) return;
    const bool open = model_->IsUnlock();
    const bool finished = model_->IsFinish();
    const bool current = model_->IsCurrent();
    // A locked level shows just the lock. An open one shows the start button if current, the
    // finish mark if finished, and the tip if neither; a level both current and finished shows the
    // first two together.
    SetActive(startBtn_, open && current);
    SetActive(lockTra_, !open);
    SetActive(finishImg_, open && finished);
    SetActive(tipTra_, open && !finished && !current);
}

void PlotLevelItem::StartBtnCB() {
    PlotModel* plot = DataContral::CurrentPlotModel();
    UIRoot* ui = UIRoot::Inst();
    MainPanel* home = ui ? ui->Get<MainPanel>() : nullptr;
    // The home screen must be present, as it is what starts the game.
    if (!model_ || !plot || !home || !model_->IsUnlock()) return;
    // Selected before StartGame, so the choice is in place when the game starts; it also stays if
    // the start is refused.
    plot->Select(model_);
    home->StartGame(SceneType::MainScene, LevelType::Plot, [](bool started) {
        if (!started) return; // no energy: the screens stay, the no-energy dialog opens over them
        // Captures nothing and looks the root up afresh, so the callback does not depend on this
        // row, which belongs to a panel closed here.
        if (UIRoot* root = UIRoot::Inst()) {
            root->Close<PlotEnterPanel>(true);
            root->Close<PlotPanel>(true);
        }
    });
}

void PlotLevelItem::OnDestroy() {
    // Drops the handlers that capture this row.
    buttons_.Clear();
}

} // namespace seatwise
