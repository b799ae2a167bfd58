/*
 * Shows the chapter held in the current world's CurrentPlot, which must be set before the panel
 * opens. InitUI stores that chapter and clones a row per level; RefreshUI then brings the rows and
 * the advert button in line with the model and can be repeated at will. An advert result changes
 * the model, saves, and ends in the same RefreshUI, so the display is derived from the model and
 * not counted separately.
 */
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
    adButtonBtn_ = c.Get<engine::Button>("Root/ADButton");
    adButtonTmp_ = c.Get<engine::Text>("Root/ADButton/Text (TMP)");
    rootImg_ = c.Get<engine::Image>("Root");
    titleImg_ = c.Get<engine::Image>("Root/Title");
    plotItemImg_ = c.Get<engine::Image>("Root/PlotItem");
    iconImg_ = c.Get<engine::Image>("Root/PlotItem/Icon");
    nameTmp_ = c.Get<engine::Text>("Root/PlotItem/Name");
    viewportImg_ = c.Get<engine::Image>("Root/Scroll View/Viewport");
    contentTra_ = c.Object("Root/Scroll View/Viewport/Content");
    plotLevelItemImg_ = c.Object("Root/Scroll View/Viewport/Content/PlotLevelItem");
    closeBtn_ = c.Get<engine::Button>("Root/Close");
}

void PlotEnterPanel::Init() {
    PopupPanel::Init();
    buttons_.Add(
        adButtonBtn_.Get(), [this] { ADButtonBtnCB(); }, *this);
    buttons_.Add(
        closeBtn_.Get(), [this] { CloseBtnCB(); }, *this);
    // InitUI sets model_ and levelItems_, which RefreshUI reads, so the order matters.
    InitUI();
    RefreshUI();
}

void PlotEnterPanel::InitUI() {
    WorldModel* world = DataContral::CurrentWorld();
    model_ = world ? world->CurrentPlot : nullptr;
    // Without a chapter no rows are built and RefreshADBtn hides the advert button; the close
    // button is already wired and still works.
    if (!model_) {
        engine::LogError("{}: opened without a current chapter", kTypeName);
        return;
    }
    if (engine::Text* name = nameTmp_.Get()) name->SetText(model_->Title());
    if (engine::Image* icon = iconImg_.Get()) icon->SetSprite(model_->Icon());
    engine::GameObject* templateRow = plotLevelItemImg_.Get();
    engine::GameObject* content = contentTra_.Get();
    if (!templateRow || !content) return;
    // The template lies under the same content object as its clones, so it is switched off after
    // the loop to keep it from showing as an extra level.
    for (const auto& level : model_->Levels) {
        engine::GameObject* row = engine::Instantiate(*templateRow, content);
        row->SetActive(true);
        PlotLevelItem* item = row->GetComponent<PlotLevelItem>();
        if (!item) {
            engine::LogError("{}: the level row template has no PlotLevelItem", kTypeName);
            continue;
        }
        item->Init(level.get());
        levelItems_.emplace_back(item);
    }
    templateRow->SetActive(false);
}

void PlotEnterPanel::RefreshUI() {
    // Rows are refreshed along with the button, because an advert that unlocks the chapter can
    // also change which levels are open.
    for (auto& item : levelItems_)
        if (PlotLevelItem* row = item.Get()) row->RefreshState();
    RefreshADBtn();
}

std::string PlotEnterPanel::UnlockText(const PlotModel& model) {
    return "解锁剧情 " + std::to_string(model.FinishADNum()) + "/" + std::to_string(model.NeedADNum());
}

void PlotEnterPanel::RefreshADBtn() {
    if (!model_) {
        SetActive(adButtonBtn_, false);
        return;
    }
    if (engine::Text* text = adButtonTmp_.Get()) text->SetText(UnlockText(*model_));
    // The button goes away as soon as the chapter is unlocked, however many adverts the text
    // counts.
    SetActive(adButtonBtn_, !model_->IsUnlock());
}

void PlotEnterPanel::ADButtonBtnCB() {
    engine::Button* button = adButtonBtn_.Get();
    // Checked again at the tap, so that no advert is asked for a chapter that is already unlocked.
    if (!model_ || model_->IsUnlock() || !button) return;
    ADButton* advert = button->GetGameObject()->GetComponent<ADButton>();
    if (!advert) {
        engine::LogError("{}: \"Root/ADButton\" has no ADButton; no advert asked", kTypeName);
        return;
    }
    // The result arrives through a callback, possibly after the panel has closed, so the panel and
    // the button are held as references and looked up again there.
    engine::Ref<PlotEnterPanel> self(this);
    engine::Ref<ADButton> advertRef(advert);
    // The chapter id makes the placement distinct per chapter: id 7 gives "plot7".
    advert->ShowRewardAD(kPlacement + std::to_string(model_->ID()), [self, advertRef](bool granted) {
        PlotEnterPanel* panel = self.Get();
        if (!panel) return;
        // Only a granted reward is counted, and it is saved before the display is touched. A
        // refused one falls through to the refresh with the count unchanged.
        if (granted && panel->model_) {
            panel->model_->ShowAD();
            DataContral::SaveData();
        }
        panel->RefreshUI();
        // A ticket raises no advert-state event: the button looks again itself, so it stays usable.
        if (ADButton* b = advertRef.Get()) b->ChackBtnState();
    });
}

void PlotEnterPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<PlotEnterPanel>(true);
}

void PlotEnterPanel::Close() {
    PopupPanel::Close();
    // Drops the handlers that capture this panel.
    buttons_.Clear();
}

} // namespace seatwise
