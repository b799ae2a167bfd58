/*
 * Builds the interface's object tree and runs the panels in it. AddPanel shows a panel that is
 * already listed in m_currentUI, or has InstantiatePanel load its prefab, give it a sort layer and
 * canvas, and list it. Opening and closing both go through RefreshCoveredDialogs, which picks the
 * one dialog left visible, and a close that ends on the home panel starts a routine for one queued
 * back action. Awake finds the child objects by the names CreateObject gives them, so the two must
 * agree. LateUpdate then keeps the scale and the pointer hand current.
 */
#include "game/ui/UIRoot.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Layers.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/startup/EvtDispatcher.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/SkinImage.h"
#include "game/ui/UIGraphicRaycaster.h"
#include "game/ui/UITool.h"
#include <algorithm>

namespace seatwise {
namespace {

// Draw orders above every panel: effects over panels, the black mask over everything.
constexpr int kEffectSortOrder = 2000;
constexpr int kMaskSortOrder = 30000;

// Anchors on the parent's corners with zero offsets make the rectangle fill the parent and follow
// its size.
engine::RectTransform* Stretch(engine::GameObject& object) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) rect = object.AddComponent<engine::RectTransform>();
    rect->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return rect;
}

engine::GameObject* StretchedChild(const char* name, engine::GameObject& parent) {
    engine::GameObject* child = engine::GameObject::Create(name, &parent);
    child->SetLayer(engine::Layers::kUI);
    Stretch(*child);
    return child;
}

} // namespace

// Copies only the two public values. The panel list, the back queue and the child references start
// empty, so a clone does not share the original's panels; Awake fills in the references.
UIRoot::UIRoot(const UIRoot& other)
    : engine::Cloneable<UIRoot>(other), currentUILayer(other.currentUILayer), WidthScale(other.WidthScale) {}

UIRoot* UIRoot::CreateObject() {
    engine::GameObject* object = engine::GameObject::Create("UIRoot");
    object->SetLayer(engine::Layers::kUI);
    object->AddComponent<engine::RectTransform>();
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({kReferenceWidth, kReferenceHeight});
    // 1 fits the height alone, the same rule AdjustUIScale calculates with; the two have to change
    // together.
    scaler->SetMatchWidthOrHeight(1.0f);
    object->AddComponent<engine::Canvas>();

    engine::GameObject* root = StretchedChild("Root", *object);
    engine::GameObject* hand = engine::GameObject::Create("Hand", root);
    auto* handImage = hand->AddComponent<engine::Image>();
    handImage->SetSprite("Icon/Hand");
    // The hand is drawn at the pointer, so as a raycast target it would catch the presses meant
    // for the buttons below it.
    handImage->SetRaycastTarget(false);
    handImage->GetRectTransform()->SetSizeDelta({160, 160});
    // The pointer hand is the selected hand skin.
    if (auto* skin = hand->AddComponent<SkinImage>()) skin->Kind = BaseSkinType::Hand;

    engine::GameObject* effect = StretchedChild("Effect", *object);
    auto* effectCanvas = effect->AddComponent<engine::Canvas>();
    effectCanvas->SetOverrideSorting(true);
    effectCanvas->SetSortingOrder(kEffectSortOrder);

    engine::GameObject* camera = engine::GameObject::Create("UICamera", object);
    // Not the main camera: GetUIPos projects world points through Camera::Main(), which has to
    // remain the scene's camera.
    camera->AddComponent<engine::Camera>()->SetMain(false);

    engine::GameObject* mask = StretchedChild("Mask", *object);
    auto* maskCanvas = mask->AddComponent<engine::Canvas>();
    maskCanvas->SetOverrideSorting(true);
    maskCanvas->SetSortingOrder(kMaskSortOrder);
    auto* maskImage = mask->AddComponent<engine::Image>();
    maskImage->SetColor(engine::Color::Black());
    // The fade never takes taps: input during a scene switch reaches the panels below.
    maskImage->SetRaycastTarget(false);

    // Every press of a button with press feedback plays it.
    object->AddComponent<UITool>();
    // Added last, so the children that Awake looks up by path already exist.
    return object->AddComponent<UIRoot>();
}

void UIRoot::Awake() {
    engine::ServiceSlot<UIRoot>::Claim(this);
    PanelChildren c(*GetGameObject(), "UIRoot");
    root_ = c.Object("Root");
    effect_ = c.Object("Effect");
    hand_ = c.Object("Root/Hand");
    camera_ = c.Get<engine::Camera>("UICamera");
    mask_ = c.Get<engine::Image>("Mask");
    // The mask is built opaque black; without this the screen would start covered.
    if (auto* image = mask_.Get()) image->SetAlpha(0.0f);
    if (auto* hand = hand_.Get()) hand->SetActive(false);
    // Also records the screen size in lastScreen_, so LateUpdate recalculates only after a change.
    AdjustUIScale();
}

void UIRoot::OnDestroy() {
    engine::ServiceSlot<UIRoot>::Release(this);
}

void UIRoot::LateUpdate() {
    // A resized window (or a rotated phone) gets the same height-fitting scale again.
    if (engine::Canvas* canvas = RootCanvas()) {
        engine::Vec2 screen = canvas->ScreenSize();
        if (screen.x != lastScreen_.x || screen.y != lastScreen_.y) AdjustUIScale();
    }
    // After the frame's input and updates, so the hand is drawn where the pointer is now.
    const engine::InputSystem* input = engine::InputSystem::Current();
    // With no input system the position is empty, which RefreshHand treats like a pointer off the
    // screen.
    RefreshHand(input ? input->Pointers().LastPosition() : std::nullopt);
}

engine::GameObject* UIRoot::RootTra() const {
    return root_.Get();
}
engine::GameObject* UIRoot::EffectTra() const {
    return effect_.Get();
}
engine::GameObject* UIRoot::HandTra() const {
    return hand_.Get();
}
engine::Image* UIRoot::MaskImg() const {
    return mask_.Get();
}
engine::Camera* UIRoot::UICamera() const {
    return camera_.Get();
}

engine::Canvas* UIRoot::RootCanvas() const {
    engine::GameObject* self = GetGameObject();
    return self ? self->GetComponent<engine::Canvas>() : nullptr;
}

// ---- panels -----------------------------------------------------------------------------------------

void UIRoot::RemoveDeadEntries() const {
    // Drops entries whose panel was destroyed without ClosePanel. After this call each entry's
    // panel.Get() is non-null, which the loops below rely on when they dereference it. It erases
    // from the vector, so iterators and Entry pointers taken earlier may no longer be valid. The
    // list is mutable so that const lookups can prune it too.
    std::erase_if(m_currentUI, [](const Entry& e) { return e.panel.IsNull(); });
}

std::vector<UIRoot::Entry>::iterator UIRoot::FindEntry(const std::type_info& type) {
    RemoveDeadEntries();
    // Compares the type_info objects, not their addresses, and matches the exact type: a derived
    // panel is not found under its base.
    return std::find_if(m_currentUI.begin(), m_currentUI.end(),
                        [&](const Entry& e) { return *e.type == type; });
}

BasePanel* UIRoot::AddPanel(const std::string& typeName, const std::type_info& type) {
    if (auto it = FindEntry(type); it != m_currentUI.end()) {
        BasePanel* open = it->panel.Get();
        // Clearing the flag makes the panel count as shown by request. It keeps its old sort
        // layer, so with dialogs at layers 3 and 6, reopening the one at 3 shows it and the
        // refresh then covers it again.
        it->covered = false;
        open->Show();
        RefreshCoveredDialogs();
        return open;
    }
    return InstantiatePanel(typeName, type);
}

BasePanel* UIRoot::InstantiatePanel(const std::string& typeName, const std::type_info& type) {
    const std::string path = "UI/" + typeName;
    // Checked before anything is created, so a missing resource leaves the list and the layer
    // counter as they were.
    if (!engine::Resources::Exists(path, engine::ResourceKind::Json)) {
        engine::LogError("panel resource not found: \"{}\" ({} cannot open)", path, typeName);
        return nullptr;
    }
    engine::GameObject* root = root_.Get();
    if (!root) {
        engine::LogError("cannot open {}: the interface root has no \"Root\"", typeName);
        return nullptr;
    }
    engine::GameObject* object = engine::Prefabs::Instantiate(path, root);
    if (!object) return nullptr; // the prefab error is logged by the loader
    BasePanel* panel = nullptr;
    // Takes the first component whose dynamic type is exactly the requested one. ClosePanelByName
    // depends on this, as it finds the entry again by the panel's dynamic type.
    for (std::size_t i = 0; i < object->ComponentCount() && !panel; ++i) {
        engine::Component* c = object->GetComponentAt(i);
        if (c && typeid(*c) == type) panel = static_cast<BasePanel*>(c);
    }
    if (!panel) {
        engine::LogError("\"{}\" has no {} component on its root; the panel is not opened", path, typeName);
        engine::DestroyImmediate(object);
        return nullptr;
    }
    // Init may close the panel; this reference keeps the component alive for the destroyed check
    // after it.
    auto keep = panel->shared_from_this();
    panel->SetPanelTypeName(typeName);

    int layer = panel->GetCurrentSortLayer();
    // -1 means the panel brings no layer of its own, so it takes the next one: 3, then 6, then 9,
    // with two free orders between neighbours. A panel with a preset layer keeps it and leaves the
    // counter alone.
    if (layer == -1) {
        currentUILayer += 3;
        layer = currentUILayer;
        panel->SetCurrentSortLayer(layer);
    }
    AddToRoot(*object);
    AddCanvas(*object, layer);
    // Listed before Init, so code run from Init can already look the panel up or close it.
    m_currentUI.push_back(Entry{engine::Ref<BasePanel>(panel), &type, typeName});
    panel->Init();
    if (panel->IsDestroyed() || panel->IsDestroyPending()) return nullptr; // closed itself in Init
    // After Init, so the rows a panel fills in get the press feedback too.
    panel->ButtonAdd();
    panel->Show();
    RefreshCoveredDialogs();
    // One line per panel built: a player's log then shows the way through the screens (and the
    // start-up benchmark times the home panel by it).
    engine::LogInfo("panel opened: {}", typeName);
    // Sent last, when the panel is listed and shown, so listeners can find it. Showing an already
    // open panel again does not send it.
    EvtDispatcher::Trigger(Events::OnNewPanelAdd);
    return panel;
}

BasePanel* UIRoot::GetPanel(const std::type_info& type) const {
    RemoveDeadEntries();
    for (const Entry& e : m_currentUI) {
        if (*e.type == type) return e.panel.Get();
    }
    return nullptr;
}

BasePanel* UIRoot::GetPanelByName(std::string_view typeName) const {
    RemoveDeadEntries();
    for (const Entry& e : m_currentUI) {
        if (e.name == typeName) return e.panel.Get();
    }
    return nullptr;
}

void UIRoot::ClosePanel(const std::type_info& type, bool isDestroy) {
    auto it = FindEntry(type);
    if (it == m_currentUI.end()) return;
    // Holds the panel itself, since erasing the entry below ends the use of the iterator and of
    // the entry's reference.
    std::shared_ptr<engine::Component> keep = it->panel.Lock();
    auto* panel = static_cast<BasePanel*>(keep.get());
    if (isDestroy) {
        // Erased before Destroy, so a lookup made during destruction no longer finds this panel.
        m_currentUI.erase(it);
        panel->Destroy();
    } else {
        it->covered = false; // hidden by its owner: it stays hidden when the dialog over it goes
        panel->Hide();
    }
    RefreshCoveredDialogs();
    // A panel that was only hidden stays in the list and still counts in this check.
    if (ChackIsMainPanel()) OnBackToMain();
}

namespace {

bool IsDialog(const BasePanel& panel) {
    const engine::GameObject* object = panel.GetGameObject();
    // A dialog is recognised by its dim child alone. One waiting to be destroyed no longer counts,
    // so it cannot keep the dialog below it covered.
    return object && !panel.IsDestroyPending() && object->Find(UIRoot::kDimChild) != nullptr;
}

} // namespace

void UIRoot::RefreshCoveredDialogs() {
    RemoveDeadEntries();
    // The top dialog: the shown (or covered) one at the highest sort layer.
    const Entry* top = nullptr;
    for (const Entry& e : m_currentUI) {
        const BasePanel* panel = e.panel.Get();
        // A covered dialog is inactive but still a candidate, otherwise it could never come back.
        // One hidden by its owner is neither covered nor active and is passed over.
        if (!IsDialog(*panel) || !(e.covered || panel->GetGameObject()->IsActiveSelf())) continue;
        // On equal layers the later entry wins, which is the one created later.
        if (!top || panel->GetCurrentSortLayer() >= top->panel.Get()->GetCurrentSortLayer()) top = &e;
    }
    // Applies the choice. With dialogs at layers 3 and 6, the one at 3 is hidden and marked
    // covered; once 6 is closed, 3 becomes the top and is shown again.
    for (Entry& e : m_currentUI) {
        BasePanel* panel = e.panel.Get();
        if (!IsDialog(*panel)) continue;
        if (&e == top) {
            if (e.covered) {
                e.covered = false;
                panel->Show();
            }
        } else if (!e.covered && panel->GetGameObject()->IsActiveSelf()) {
            e.covered = true;
            panel->Hide();
        }
    }
}

bool UIRoot::IsCovered(const BasePanel& panel) const {
    RemoveDeadEntries();
    for (const Entry& e : m_currentUI) {
        if (e.panel.Get() == &panel) return e.covered;
    }
    return false;
}

void UIRoot::ClosePanelByName(std::string_view typeName, bool isDestroy) {
    // typeid of the dereferenced pointer gives the panel's real type, not BasePanel, and that is
    // what the entry was stored under.
    if (BasePanel* panel = GetPanelByName(typeName)) ClosePanel(typeid(*panel), isDestroy);
}

std::vector<std::string> UIRoot::OpenPanelNames() const {
    RemoveDeadEntries();
    std::vector<std::string> names;
    for (const Entry& e : m_currentUI)
        names.push_back(e.name);
    return names;
}

std::size_t UIRoot::OpenPanelCount() const {
    RemoveDeadEntries();
    return m_currentUI.size();
}

void UIRoot::AddToRoot(engine::GameObject& object) {
    engine::GameObject* root = root_.Get();
    if (!root) return;
    auto* rect = object.GetComponent<engine::RectTransform>();
    // Read before the re-parenting and written back after it, so the margins set in the prefab
    // survive the move.
    const engine::Vec2 offsetMin = rect ? rect->OffsetMin() : engine::Vec2{0, 0};
    const engine::Vec2 offsetMax = rect ? rect->OffsetMax() : engine::Vec2{0, 0};
    if (object.Parent() != root) object.SetParent(root, false);
    object.SetLayer(GetGameObject()->Layer());
    if (rect) {
        rect->SetOffsetMin(offsetMin);
        rect->SetOffsetMax(offsetMax);
    }
    engine::Transform& t = object.GetTransform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
}

void UIRoot::AddCanvas(engine::GameObject& object, int layer) {
    auto* canvas = object.GetComponent<engine::Canvas>();
    if (!canvas) canvas = object.AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(layer);
    auto* raycaster = object.GetComponent<UIGraphicRaycaster>();
    if (!raycaster) raycaster = object.AddComponent<UIGraphicRaycaster>();
    // The mask holds one bit per layer: a layer index of 5 would give 32. Only the UI layer's bit
    // is set.
    raycaster->SetLayerMask(1 << engine::Layers::NameToLayer("UI"));
    raycaster->SetIgnoreReversedGraphics(false);
}

// ---- back to the home panel -------------------------------------------------------------------------

bool UIRoot::ChackIsMainPanel() const {
    // The list is in creation order. A single entry must be the home panel; with two, the test is
    // on the one created last, so a tutorial over the home panel still counts as home.
    if (!CanShowPanel) return false;
    RemoveDeadEntries();
    if (m_currentUI.size() == 1) return m_currentUI[0].name == "MainPanel";
    if (m_currentUI.size() == 2) return m_currentUI[1].name == "TutorialPanel";
    return false;
}

void UIRoot::AddBackEvts(std::function<void()> action) {
    if (!action) return;
    // Already home: the action runs at once, ahead of anything still queued. Otherwise it waits
    // for a later return.
    if (ChackIsMainPanel()) {
        action();
        return;
    }
    BackEvts.push_back(std::move(action));
}

void UIRoot::OnBackToMain() {
    EvtDispatcher::Trigger(Events::OnBackMainPanel);
    engine::LogInfo("Back!");
    // The event goes out in either case, but with an inactive root no routine starts and the
    // actions stay queued.
    if (GetGameObject() && GetGameObject()->IsActiveInHierarchy()) StartRoutine(BackEvtRoutine());
}

engine::Routine UIRoot::BackEvtRoutine() {
    co_await engine::NextFrame{};
    // Checked again after the frame's wait, because a panel may have opened meanwhile. One action
    // runs per return, so three queued actions need three returns.
    if (ChackIsMainPanel() && !BackEvts.empty()) {
        std::function<void()> action = std::move(BackEvts.front());
        // Removed before it runs, so an action that queues another or closes panels does not meet
        // itself in the queue.
        BackEvts.pop_front();
        action();
    }
}

// ---- mask, scale, coordinates, hand -----------------------------------------------------------------

void UIRoot::SetMask(float value, float time, std::function<void()> action) {
    engine::Image* mask = mask_.Get();
    if (!mask) {
        // With no mask there is nothing to fade, but the action still runs so that the caller's
        // sequence goes on.
        if (action) action();
        return;
    }
    // Ends a fade still in progress, so two tweens do not write the mask's alpha at the same time.
    engine::Tweens::Kill(mask->GetGameObject());
    auto tween = engine::GraphicTweens::Fade(*mask, value, time);
    tween.SetEase(engine::Ease::Linear);
    if (action) tween.OnComplete(std::move(action));
}

engine::Vec3 UIRoot::ScreenToUI(engine::Vec2 screen) const {
    engine::Canvas* canvas = RootCanvas();
    if (!canvas) return {screen.x, screen.y, 0};
    engine::Vec2 p = canvas->ScreenToCanvas(screen);
    // The canvas point is local to the canvas; this takes it to the interface's world space, and z
    // is then flattened to 0.
    engine::Vec3 world = canvas->GetTransform()->TransformPoint({p.x, p.y, 0});
    world.z = 0;
    return world;
}

engine::Vec3 UIRoot::GetUIPos(engine::Vec3 world) const {
    engine::Camera* main = engine::Camera::Main();
    // Without a main camera the world point comes back unchanged; without a canvas, the caller
    // gets the screen point in pixels.
    if (!main) return world;
    engine::Vec3 screen = main->WorldToScreenPoint(world);
    if (!RootCanvas()) return screen;
    return ScreenToUI({screen.x, screen.y});
}

engine::Vec2 UIRoot::ScreenToUIPos(engine::Vec2 screen) const {
    engine::Canvas* canvas = RootCanvas();
    auto* rect = GetGameObject() ? GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!canvas || !rect) return screen;
    // Unlike ScreenToUI, the result stays local to the root's rectangle; a point that cannot be
    // converted becomes its origin.
    return rect->CanvasToLocal(canvas->ScreenToCanvas(screen)).value_or(engine::Vec2{0, 0});
}

void UIRoot::AdjustUIScale() {
    engine::Canvas* canvas = RootCanvas();
    engine::Vec2 screen = canvas ? canvas->ScreenSize() : engine::Vec2{kReferenceWidth, kReferenceHeight};
    // Stored before the size check, so a window with no area is not tried again each frame. The
    // previous scale is kept then, which also avoids dividing by zero.
    lastScreen_ = screen;
    if (screen.x <= 0 || screen.y <= 0) return;
    const float w = screen.x / kReferenceWidth;
    const float h = screen.y / kReferenceHeight;
    // Width and height blended with full weight on the height, so the result is h. A 1080 x 1920
    // screen gives w = 1 and h = 0.821, hence a WidthScale of about 1.219: wider in proportion
    // than the reference.
    scaleFactor_ = w + (h - w);
    WidthScale = w / scaleFactor_;
}

void UIRoot::ShowHand() {
    // The hand gets its place at the next RefreshHand, which skips it while it is inactive.
    if (auto* hand = hand_.Get()) hand->SetActive(true);
}

void UIRoot::HideHand() {
    if (auto* hand = hand_.Get()) hand->SetActive(false);
}

void UIRoot::RefreshHand(std::optional<engine::Vec2> pointerScreen) {
    engine::GameObject* hand = hand_.Get();
    engine::Canvas* canvas = RootCanvas();
    auto* rect = GetGameObject()->GetComponent<engine::RectTransform>();
    if (!hand || !hand->IsActiveSelf() || !canvas || !rect) return;
    // A pointer not seen yet is nowhere on the screen.
    const std::optional<engine::Vec2> canvasPoint =
        pointerScreen ? std::optional(canvas->ScreenToCanvas(*pointerScreen)) : std::nullopt;
    if (!canvasPoint || !rect->ContainsCanvasPoint(*canvasPoint)) {
        // Moved away instead of deactivated: an inactive hand would be skipped above and would not
        // return with the pointer.
        hand->GetTransform().SetLocalPosition({0, 10000, 0});
        return;
    }
    engine::Vec2 local = rect->CanvasToLocal(*canvasPoint).value_or(engine::Vec2{0, 0});
    engine::Vec3 scale = GetGameObject()->GetTransform().LocalScale();
    // Scaled by the root's own local scale: at 0.5, a local point of (100, -200) puts the hand at
    // (50, -100).
    hand->GetTransform().SetLocalPosition({local.x * scale.x, local.y * scale.y, 0});
}

} // namespace seatwise
