#include "game/screens/debug/InfoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/MainGameControl.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void InfoPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    RootTra = c.Object("Root");
    TitleTmp = c.Get<engine::Text>("Root/Title");
    ShowTra = c.Object("Root/Show");
    Line1Img = c.Get<engine::Image>("Root/Show/Line1");
    Line2Img = c.Get<engine::Image>("Root/Show/Line2");
    InfoTmp = c.Get<engine::Text>("Root/Show/Info");
    CloseBtn = c.Get<engine::Button>("Root/Close");
}

void InfoPanel::Init() {
    BasePanel::Init();
    buttons_.Clear();
    buttons_.Add(
        CloseBtn, [this] { CloseBtnCB(); }, *this);
    const WorldModel* world = DataContral::CurrentWorld();
    if (TitleTmp && world && world->levelType == LevelType::Main)
        TitleTmp->SetText("关卡#" + std::to_string(DataContral::CurrentLevel()));
    SetActive(CloseBtn, false);
    StartRoutine([this] { return IShaowClose(); });
}

engine::Routine InfoPanel::IShaowClose() {
    co_await engine::WaitForSeconds(1.0);
    SetActive(CloseBtn, true);
}

// Only a level has a controller to start; StartGame starts it once however often this closes.
void InfoPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<InfoPanel>(true);
    if (MainGameControl* control = MainGameControl::Inst()) control->StartGame();
}

void InfoPanel::Close() {
    BasePanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
