/*
 * Runs the skin screen from opening to closing. Init wires the buttons, takes the shared skin
 * model, clones the rows of each list, opens the Meat tab and re-applies the current skin of each
 * kind. A tab tap goes to SelectBtn, which switches the visible list and resizes two tabs; a skin
 * choice goes to SelectSkin, which changes the model first and then redraws the rows it affects.
 * The rows are found through skinItems_, keyed by kind and id, so InitUI has to fill that map
 * before a selection can refresh anything.
 */
#include "game/screens/skin/SkinPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/SkinModel.h"
#include "game/screens/skin/SkinItem.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {
namespace {

// The loops over kinds in this file run over this list: a kind left out would get no rows, and its
// list and tab would not be switched.
constexpr BaseSkinType kKinds[] = {BaseSkinType::Meat, BaseSkinType::Pot, BaseSkinType::Hand};

// Ends the rect's running size tween where it would end, then tweens it to `size`.
void TweenSize(engine::RectTransform* rect, engine::Vec2 size) {
    if (!rect) return;
    // With a quick tab change the first tween is still running. If Meat is growing to 230 when Pot
    // is tapped, Meat jumps to 230 and then shrinks to 174, so two tweens do not drive one size.
    engine::Tweens::Complete(rect);
    engine::Ref<engine::RectTransform> ref(rect);
    engine::Tween::To(
        rect, [ref] { return ref.Get()->SizeDelta(); }, [ref](engine::Vec2 v) { ref.Get()->SetSizeDelta(v); },
        size, SkinPanel::kTabSeconds);
}

} // namespace

void SkinPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    rootImg_ = c.Get<engine::Image>("Root");
    skinBtnListTra_ = c.Object("Root/SkinBtnList");
    meatBtn_ = c.Get<engine::Button>("Root/SkinBtnList/Meat");
    potBtn_ = c.Get<engine::Button>("Root/SkinBtnList/Pot");
    handBtn_ = c.Get<engine::Button>("Root/SkinBtnList/Hand");
    showImg_ = c.Get<engine::Image>("Root/SkinBtnList/Meat/Show");
    iconImg_ = c.Get<engine::Image>("Root/SkinBtnList/Meat/Icon");
    skinRootListImg_ = c.Get<engine::Image>("Root/SkinRootList");
    meatRootImg_ = c.Get<engine::Image>("Root/SkinRootList/MeatRoot");
    potRootImg_ = c.Get<engine::Image>("Root/SkinRootList/PotRoot");
    handRootImg_ = c.Get<engine::Image>("Root/SkinRootList/HandRoot");
    closeBtn_ = c.Get<engine::Button>("Root/Close");
}

void SkinPanel::Init() {
    BasePanel::Init();
    // Cleared first, so that a repeated Init does not leave two handlers on one button.
    buttons_.Clear();
    buttons_.Add(
        closeBtn_.Get(), [this] { CloseBtnCB(); }, *this);
    buttons_.Add(
        meatBtn_.Get(), [this] { MeatBtnCB(); }, *this);
    buttons_.Add(
        potBtn_.Get(), [this] { PotBtnCB(); }, *this);
    buttons_.Add(
        handBtn_.Get(), [this] { HandBtnCB(); }, *this);
    // Taken after the buttons are wired: without a model the screen has no rows, but it can still
    // be closed.
    Model = DataContral::Skin();
    if (!Model) {
        engine::LogError("{}: no skins model; the lists stay empty", kTypeName);
        return;
    }
    InitUI();
    SelectBtn(BaseSkinType::Meat, true);
    // The id passed is the one the model already holds, so this applies the stored choice and
    // redraws its row. It needs the rows from InitUI.
    for (BaseSkinType type : kKinds)
        SelectSkin(type, Model->GetCurrentSkinID(type));
}

engine::GameObject* SkinPanel::ListOf(BaseSkinType type) const {
    engine::GameObject* holder = skinRootListImg_ ? skinRootListImg_.Get()->GetGameObject() : nullptr;
    // The enum value doubles as the child index under "Root/SkinRootList", so the prefab's child
    // order must follow the enum. An index past the last child gives null.
    const auto index = static_cast<std::size_t>(type);
    return holder && index < holder->ChildCount() ? holder->GetChild(index) : nullptr;
}

engine::Button* SkinPanel::TabOf(BaseSkinType type) const {
    switch (type) {
    case BaseSkinType::Meat:
        return meatBtn_.Get();
    case BaseSkinType::Pot:
        return potBtn_.Get();
    case BaseSkinType::Hand:
        return handBtn_.Get();
    }
    return nullptr;
}

// Needs a non-null Model, which Init checks. Rows are appended on every call, so a second call
// would duplicate them.
void SkinPanel::InitUI() {
    for (BaseSkinType type : kKinds) {
        engine::GameObject* list = ListOf(type);
        engine::GameObject* content = list ? list->Find("Viewport/Content") : nullptr;
        // The first child of the content is the template; the clones are added to the same parent.
        engine::GameObject* templ = content && content->ChildCount() > 0 ? content->GetChild(0) : nullptr;
        if (!templ) {
            engine::LogError("{}: the {} list has no row template under \"Viewport/Content\"", kTypeName,
                             BaseSkinTypeName(type));
            continue;
        }
        for (const auto& skin : Model->SkinListDictionary[type]) {
            engine::GameObject* row = engine::Instantiate(*templ, content);
            row->SetActive(true);
            auto* item = row->GetComponent<SkinItem>();
            if (!item) {
                engine::LogError("{}: the row template has no SkinItem", kTypeName);
                // Further clones of this template would lack the component too, so this list stops
                // here and the next kind goes on.
                break;
            }
            item->Init(skin.get());
            skinItems_[type][skin->ID()] = item;
        }
        templ->SetActive(false);
    }
}

void SkinPanel::SelectBtn(BaseSkinType type, bool) {
    // The second condition lets the first call through even for the type SelectSkinType starts
    // with, as no tab has been opened yet.
    if (SelectSkinType == type && selectBtnTra_) return;
    SelectSkinType = type;
    for (BaseSkinType kind : kKinds) {
        if (engine::GameObject* list = ListOf(kind)) list->SetActive(kind == type);
        if (engine::Button* tab = TabOf(kind)) {
            if (engine::GameObject* show = tab->GetGameObject()->Find("Show")) show->SetActive(kind == type);
        }
    }
    // Shrinks the tab that was open, so it must run before selectBtnTra_ is reassigned below. On
    // the first call the reference is empty and TweenSize returns at once.
    TweenSize(selectBtnTra_.Get(), {kTabWidth, kTabHeight});
    engine::Button* tab = TabOf(type);
    selectBtnTra_ = tab ? tab->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
    TweenSize(selectBtnTra_.Get(), {kTabWidth, kOpenTabHeight});
}

void SkinPanel::SelectSkin(BaseSkinType type, int id) {
    if (!Model) return;
    // Read before Select, which may replace the current id; afterwards the old row could not be
    // found.
    const int previous = Model->GetCurrentSkinID(type);
    Model->Select(type, id);
    if (SkinItem* item = Item(type, previous)) item->RefreshState();
    // Asks the model again instead of using `id`, so the row redrawn is the one the model really
    // holds after Select.
    if (SkinItem* item = Item(type, Model->GetCurrentSkinID(type))) item->RefreshState();
}

SkinItem* SkinPanel::Item(BaseSkinType type, int id) const {
    auto kind = skinItems_.find(type);
    // Uses find, since indexing a map would insert an empty entry for an unknown kind or id.
    if (kind == skinItems_.end()) return nullptr;
    auto it = kind->second.find(id);
    return it == kind->second.end() ? nullptr : it->second.Get();
}

void SkinPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<SkinPanel>(true);
}

void SkinPanel::Close() {
    BasePanel::Close();
    // The handlers capture this panel, so they are dropped when it closes.
    buttons_.Clear();
}

} // namespace seatwise
