#pragma once
// The panel manager: the only way panels are opened (Add), looked up (Get) and
// closed (Close). It owns the interface canvas that survives scene loads, the
// ordered list of open panels (at most one per exact type, in creation order),
// the sort layers it hands out (3 apart, never lowered), the queue of actions
// waiting for the player to be back on the home panel, the black mask used for
// scene fades and the world/screen/panel coordinate conversions.
//
// Panels are loaded from the prefab "UI/" + T::kTypeName. A type whose prefab
// does not exist logs one warning naming the resource and changes nothing.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/ServiceSlot.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "game/ui/BasePanel.h"
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
class GameObject;
class Image;
class RectTransform;
} // namespace engine

namespace seatwise {

class UIRoot : public engine::Cloneable<UIRoot> {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 2340.0f;

    UIRoot() = default;
    UIRoot(const UIRoot& other);

    static UIRoot* Inst() { return engine::ServiceSlot<UIRoot>::Get(); }
    // Builds the interface root object ("Root", "Root/Hand", "Effect", "UICamera", "Mask", the canvas
    // and its scaler) with a UIRoot on it, in the active scene; the caller marks it to survive loads.
    static UIRoot* CreateObject();

    // While false the player is never reported back on the home panel.
    static inline bool CanShowPanel = true;

    // ---- panels ----
    template <typename T> T* Add() { return static_cast<T*>(AddPanel(T::kTypeName, typeid(T))); }
    template <typename T> T* Get() const { return static_cast<T*>(GetPanel(typeid(T))); }
    template <typename T> void Close(bool isDestroy) { ClosePanel(typeid(T), isDestroy); }
    // Add<T> on the running panel manager; null, with nothing opened, when there is none. Also a
    // button's action as it stands (`UIRoot::Open<ShopPanel>`).
    template <typename T> static T* Open() {
        UIRoot* ui = Inst();
        return ui ? ui->Add<T>() : nullptr;
    }

    // Opens panel type `type` named `typeName` (or shows the open one); null when its resource is
    // missing or lacks the component (logged, nothing changed).
    virtual BasePanel* AddPanel(const std::string& typeName, const std::type_info& type);
    BasePanel* GetPanel(const std::type_info& type) const;
    // The open panel opened under that type name (for types this module cannot name), or null.
    BasePanel* GetPanelByName(std::string_view typeName) const;
    virtual void ClosePanel(const std::type_info& type, bool isDestroy);
    void ClosePanelByName(std::string_view typeName, bool isDestroy);

    // A dialog dims the screen behind it (its "BackGround"); one dialog opened over another hides the
    // lower one until the upper one closes, so one dim layer lies over the screen.
    static constexpr const char* kDimChild = "BackGround";
    // Whether the open panel is hidden under a dialog opened over it.
    bool IsCovered(const BasePanel& panel) const;

    // Type names of the open panels, in the manager's order.
    std::vector<std::string> OpenPanelNames() const;
    std::size_t OpenPanelCount() const;

    // Re-parents a panel object under "Root", keeping its rect offsets, at local position 0, scale 1.
    void AddToRoot(engine::GameObject& object);
    // Gives a panel object its own overriding canvas at `layer` and a UIGraphicRaycaster.
    void AddCanvas(engine::GameObject& object, int layer);

    // ---- back to the home panel ----
    void AddBackEvts(std::function<void()> action);
    bool ChackIsMainPanel() const;
    std::size_t PendingBackEvts() const { return BackEvts.size(); }

    // ---- mask, scale, coordinates, hand ----
    // Fades the full-screen black mask to `value` over `time` seconds (linear), then runs `action`.
    void SetMask(float value, float time, std::function<void()> action = nullptr);
    // World point (main camera) -> point on the plane of "Root" (the interface's world space).
    engine::Vec3 GetUIPos(engine::Vec3 world) const;
    // Screen point (pixels, top-left origin) -> point on the plane of "Root"; z is 0.
    engine::Vec3 ScreenToUI(engine::Vec2 screen) const;
    // Screen point -> local point in the root object's own rectangle.
    engine::Vec2 ScreenToUIPos(engine::Vec2 screen) const;
    // Scale factor = screen height / 2340 (the canvas fits the height); WidthScale = (w/1080) / factor.
    void AdjustUIScale();
    float ScaleFactor() const { return scaleFactor_; }
    void ShowHand();
    void HideHand();
    // Moves the shown hand to the pointer at `pointerScreen` (pixels); a pointer outside the root
    // rectangle, or none yet, puts it far off screen. Runs every frame after the updates.
    void RefreshHand(std::optional<engine::Vec2> pointerScreen);

    engine::GameObject* RootTra() const;
    engine::GameObject* EffectTra() const;
    engine::GameObject* HandTra() const;
    engine::Image* MaskImg() const;
    engine::Camera* UICamera() const;
    engine::Canvas* RootCanvas() const;

    int currentUILayer = 0;
    float WidthScale = 1.0f;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Entry {
        engine::Ref<BasePanel> panel;
        const std::type_info* type;
        std::string name;
        bool covered = false; // hidden by the manager while a dialog lies over it
    };
    BasePanel* InstantiatePanel(const std::string& typeName, const std::type_info& type);
    std::vector<Entry>::iterator FindEntry(const std::type_info& type);
    void RemoveDeadEntries() const;
    // Only the top dialog is drawn: the dialogs under it are hidden until it goes.
    void RefreshCoveredDialogs();
    void OnBackToMain();
    engine::Routine BackEvtRoutine();

    mutable std::vector<Entry> m_currentUI;
    std::deque<std::function<void()>> BackEvts;
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::GameObject> effect_;
    engine::Ref<engine::GameObject> hand_;
    engine::Ref<engine::Image> mask_;
    engine::Ref<engine::Camera> camera_;
    float scaleFactor_ = 1.0f;
    engine::Vec2 lastScreen_{0, 0};
};

} // namespace seatwise
