/*
 * Shows the levels as a grid of buttons and starts the one that is clicked. Awake finds the
 * widgets and hides the template button, and Init wires the close button and has Creat clone the
 * template once per level. AddLevelItemBtnCB then dresses each clone and connects it to
 * StartLevel. The click handlers gather in buttons_, which Close empties.
 */
#include "game/screens/LevelPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/panel/NoHPPanel.h"
#include "game/screens/MainPanel.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

#include <string>

namespace seatwise {

void LevelPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    rootTra_ = c.Object("Root");
    closeBtn_ = c.Get<engine::Button>("Root/Close");
    titleTmp_ = c.Get<engine::Text>("Root/Title");
    viewportImg_ = c.Get<engine::Image>("Root/Scroll View/Viewport");
    levelItemBtn_ = c.Get<engine::Button>("Root/Scroll View/Viewport/Content/LevelItem");
    contentTra_ = c.Object("Root/Scroll View/Viewport/Content");
    // The template stays in the content as the source of the copies, so it is hidden and each copy
    // is switched on again in Creat.
    SetActive(levelItemBtn_, false);
}

void LevelPanel::Init() {
    BasePanel::Init();
    buttons_.Add(
        closeBtn_.Get(), [this] { CloseBtnCB(); }, *this);
    Creat();
}

void LevelPanel::Creat() {
    const WorldModel* world = DataContral::CurrentWorld();
    engine::Button* templateButton = levelItemBtn_.Get();
    engine::GameObject* content = contentTra_.Get();
    if (!world || !templateButton || !content) return;
    const int levels = world->LevelCount();
    for (int i = 0; i < levels; ++i) {
        engine::GameObject* copy = engine::Instantiate(*templateButton->GetGameObject(), content);
        copy->SetActive(true);
        if (auto* rect = copy->GetComponent<engine::RectTransform>()) {
            // The index fills a row from left to right before moving down, and y falls with each
            // row. With four columns, index 5 would land in column 1 of row 1, both counted from
            // 0.
            rect->SetAnchoredPosition({kFirstX + kPitchX * static_cast<float>(i % kColumns),
                                       kFirstY - kPitchY * static_cast<float>(i / kColumns)});
        }
        if (auto* button = copy->GetComponent<engine::Button>()) AddLevelItemBtnCB(*button, i);
    }
    // Rounds up so that a partly filled last row counts: nine levels in four columns would give (9
    // + 3) / 4 = 3 rows.
    const int rows = (levels + kColumns - 1) / kColumns;
    if (auto* rect = content->GetComponent<engine::RectTransform>()) {
        // Keeps the width and sets the height to cover the rows plus 20 units.
        rect->SetSizeDelta({rect->SizeDelta().x, kPitchY * static_cast<float>(rows) + 20.0f});
    }
}

void LevelPanel::AddLevelItemBtnCB(engine::Button& button, int index) {
    const WorldModel* world = DataContral::CurrentWorld();
    // Levels count from 1, grid indices from 0.
    const int level = index + 1;
    engine::GameObject& object = *button.GetGameObject();
    const bool difficult = world && world->IsLevelDifficult(level);
    const bool reached = world && world->GetLevelState(level) != 0;
    if (engine::GameObject* id = object.Find("ID")) {
        if (auto* text = id->GetComponent<engine::Text>()) text->SetText(std::to_string(level));
    }
    for (const char* mark : {"Difficult", "DifficultInfo"})
        if (engine::GameObject* o = object.Find(mark)) o->SetActive(difficult);
    if (engine::GameObject* lock = object.Find("Lock")) lock->SetActive(!reached);
    if (auto* image = object.GetComponent<engine::Image>()) {
        const bool current = world && world->CurrentLevel() == level;
        image->SetSprite(!reached  ? "Icon/LevelNode_Locked"
                         : current ? "Icon/LevelNode_Current"
                                   : "Icon/LevelNode_Done");
    }
    // The level is captured by value because the handler runs long after this call has returned.
    buttons_.Add(
        &button, [level] { StartLevel(level); }, *this);
}

bool LevelPanel::StartLevel(int level) {
    WorldModel* world = DataContral::CurrentWorld();
    UIRoot* ui = UIRoot::Inst();
    MainPanel* home = ui ? ui->Get<MainPanel>() : nullptr;
    // home is null whenever ui is, so ui can be used without a test below.
    if (!world || !home) return false;
    // The energy first: a refused start leaves the saved level as it was.
    if (world->GetCurrency(CurrencyType::Coin) < 1) {
        ui->Add<NoHPPanel>();
        return false;
    }
    // Set before the start is requested, once the checks above have passed.
    world->SetLevel(level);
    // The handler captures nothing and looks up the UI root again, so it does not depend on this
    // panel or on locals still existing. The panel stays open if the start fails.
    home->StartGame(SceneType::MainScene, LevelType::Main, [](bool started) {
        if (!started) return;
        if (UIRoot* root = UIRoot::Inst()) root->Close<LevelPanel>(true);
    });
    // Reports that a start was requested; whether it succeeded reaches the handler alone.
    return true;
}

void LevelPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<LevelPanel>(true);
}

void LevelPanel::Close() {
    BasePanel::Close();
    // Drops the handlers added by Init and AddLevelItemBtnCB, including the close handler, which
    // holds a pointer to this panel.
    buttons_.Clear();
}

} // namespace seatwise
