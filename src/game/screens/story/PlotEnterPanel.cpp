#include "game/screens/story/PlotEnterPanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/PlotModel.h"
#include "game/model/WorldModel.h"
#include "game/screens/ad/ADButton.h"
#include "game/screens/story/PlotLevelItem.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void PlotEnterPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    ADButtonBtn = c.Get<engine::Button>("Root/ADButton");
    ADButtonTmp = c.Get<engine::Text>("Root/ADButton/Text (TMP)");
    RootImg = c.Get<engine::Image>("Root");
    TitleImg = c.Get<engine::Image>("Root/Title");
    PlotItemImg = c.Get<engine::Image>("Root/PlotItem");
    IconImg = c.Get<engine::Image>("Root/PlotItem/Icon");
    NameTmp = c.Get<engine::Text>("Root/PlotItem/Name");
    ViewportImg = c.Get<engine::Image>("Root/Scroll View/Viewport");
    ContentTra = c.Object("Root/Scroll View/Viewport/Content");
    PlotLevelItemImg = c.Object("Root/Scroll View/Viewport/Content/PlotLevelItem");
    CloseBtn = c.Get<engine::Button>("Root/Close");
}

void PlotEnterPanel::Init() {
    PopupPanel::Init();
    buttons_.Add(
        ADButtonBtn, [this] { ADButtonBtnCB(); }, *this);
    buttons_.Add(
        CloseBtn, [this] { CloseBtnCB(); }, *this);
    InitUI();
    RefreshUI();
}

void PlotEnterPanel::InitUI() {
    WorldModel* world = DataContral::CurrentWorld();
    Model = world ? world->CurrentPlot : nullptr;
    if (!Model) {
        engine::LogError("{}: opened without a current chapter", kTypeName);
        return;
    }
    if (NameTmp) NameTmp->SetText(Model->Title());
    if (IconImg) IconImg->SetSprite(Model->Icon());
    if (!PlotLevelItemImg || !ContentTra) return;
    for (const auto& level : Model->Levels) {
        engine::GameObject* row = engine::Instantiate(*PlotLevelItemImg, ContentTra);
        row->SetActive(true);
        PlotLevelItem* item = row->GetComponent<PlotLevelItem>();
        if (!item) {
            engine::LogError("{}: the level row template has no PlotLevelItem", kTypeName);
            continue;
        }
        item->Init(level.get());
        LevelItems.emplace_back(item);
    }
    PlotLevelItemImg->SetActive(false);
}

void PlotEnterPanel::RefreshUI() {
    for (auto& item : LevelItems)
        if (PlotLevelItem* row = item.Get()) row->RefreshState();
    RefreshADBtn();
}

std::string PlotEnterPanel::UnlockText(const PlotModel& model) {
    return "解锁剧情 " + std::to_string(model.FinishADNum()) + "/" + std::to_string(model.NeedADNum());
}

void PlotEnterPanel::RefreshADBtn() {
    if (!Model) {
        SetActive(ADButtonBtn, false);
        return;
    }
    if (ADButtonTmp) ADButtonTmp->SetText(UnlockText(*Model));
    SetActive(ADButtonBtn, !Model->IsUnlock());
}

void PlotEnterPanel::ADButtonBtnCB() {
    if (!Model || Model->IsUnlock() || !ADButtonBtn) return;
    ADButton* advert = ADButtonBtn->GetGameObject()->GetComponent<ADButton>();
    if (!advert) {
        engine::LogError("{}: \"Root/ADButton\" has no ADButton; no advert asked", kTypeName);
        return;
    }
    engine::Ref<PlotEnterPanel> self(this);
    engine::Ref<ADButton> button(advert);
    advert->ShowRewardAD(kPlacement + std::to_string(Model->ID()), [self, button](bool granted) {
        PlotEnterPanel* panel = self.Get();
        if (!panel) return;
        if (granted && panel->Model) {
            panel->Model->ShowAD();
            DataContral::SaveData();
        }
        panel->RefreshUI();
        // A ticket raises no advert-state event: the button looks again itself, so it stays usable.
        if (ADButton* b = button.Get()) b->ChackBtnState();
    });
}

void PlotEnterPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<PlotEnterPanel>(true);
}

void PlotEnterPanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
