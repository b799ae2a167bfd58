#pragma once
// Base of every screen. A panel is a prefab "UI/<Type>" whose root carries one
// component derived from BasePanel; UIRoot creates it, places it under "Root",
// gives it its own canvas at a sort layer, then calls Init and Show. Closing
// with destruction runs Close (which saves the game) and destroys the object.
//
// A concrete panel:
//   class ShopPanel : public engine::Cloneable<ShopPanel, PopupPanel> {
//   public:
//       static constexpr const char* kTypeName = "ShopPanel";   // also its resource "UI/ShopPanel"
//   protected:
//       void Awake() override;        // child lookups (Children().Get<Button>("Root/Close")) when created
//   public:
//       void Init() override;         // base first, then wire buttons, subscribe, fill
//       void CloseBtnCB() override;   // UIRoot::Inst()->Close<ShopPanel>(true)
//       void Close() override;        // base first, then unwire
//   };
// and one RegisterPanel<ShopPanel>() at start-up (PanelRegistry.h).
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/CallbackList.h"
#include "game/ui/PanelChildren.h"
#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace seatwise {

class BasePanel : public engine::Behaviour {
public:
    // −1: the panel manager hands out the layer.
    int currentSortLayer = -1;

    virtual int GetCurrentSortLayer() const { return currentSortLayer; }
    // Stores the layer and applies it to the panel's canvas when it has one.
    virtual void SetCurrentSortLayer(int l);
    // Moves an open tutorial overlay back on top; subclasses call this first.
    virtual void Init();
    // Empty here; concrete panels close themselves through UIRoot.
    virtual void CloseBtnCB() {}
    // The platform's back key with this panel on top: what its least costly way out does. Closing,
    // unless a panel says otherwise (a result panel must not leave the player on a finished board).
    virtual void BackKeyCB() { CloseBtnCB(); }
    // Saves both records; subclasses call this first, then unwire.
    virtual void Close();
    // Close, then destroy the panel's object.
    virtual void Destroy();
    virtual void Hide();
    virtual void Show();
    // A dialog opened over another hides the one below; a short overlay that shows what happened in
    // the dialog under it (an unlock flying to its tab) keeps that one drawn, under its own dim.
    virtual bool KeepsDialogBelow() const { return false; }
    // The panel spends or shows currency (a shop, a price, a reward, the energy): while it is the top
    // dialog the panel manager brings the currency bar in front of it; behind any other dialog the
    // bar is dimmed with the screen.
    virtual bool ShowsCurrency() const { return false; }

    // Adds the press feedback (ButtonHelper) to every button of the panel that lacks one, except
    // objects named "BackGround"; logs "<panel>---<object>" for each.
    void ButtonAdd();

    // The type name the panel was opened as ("MainPanel"); set by UIRoot.
    const std::string& PanelTypeName() const { return panelTypeName_; }
    void SetPanelTypeName(std::string name) { panelTypeName_ = std::move(name); }

    // Lookups of the panel's children by prefab path (PanelChildren.h), logged with the panel's type.
    PanelChildren Children() const;

    // Wires a click of `button` to `method` of this panel while the panel lives; 0 without a button.
    template <typename T> engine::ListenerId Wire(engine::Button* button, void (T::*method)()) {
        engine::Ref<T> self(static_cast<T*>(this));
        return WireButton(button, [self, method] {
            if (T* p = self.Get()) (p->*method)();
        });
    }
    // Removes a listener added by Wire (nothing for 0 or a gone button) and clears the id.
    static void Unwire(engine::Button* button, engine::ListenerId& id);

protected:
    BasePanel() = default;
    BasePanel(const BasePanel& other) : engine::Behaviour(other), currentSortLayer(other.currentSortLayer) {}
    // First activation: the panel's canvas sorts by its own order.
    void Start() override;

private:
    engine::ListenerId WireButton(engine::Button* button, std::function<void()> action);
    std::string panelTypeName_;
};

} // namespace seatwise
