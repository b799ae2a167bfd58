#pragma once
// Base of the pressable widgets: the interactable flag, the visual state
// (normal, highlighted, pressed, selected, disabled) and its colour tint on
// the target graphic (by default the graphic on the same object). The tint
// multiplies the graphic's own colour, so a colour or fade set by other code
// is kept under the tint.
#include "engine/core/Cloneable.h"
#include "engine/render/Color.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/widgets/ObjectLink.h"

namespace engine {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class SelectableTransition { None, ColorTint };

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.784f, 0.784f, 0.784f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1.0f;
    // Seconds a tint change takes (real time); 0: at once.
    float fadeDuration = 0.1f;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable, active and enabled.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    void SetTargetGraphicPath(const ObjectRef& path) { target_.SetPath(path); }
    SelectableTransition Transition() const { return transition_; }
    void SetTransition(SelectableTransition t) { transition_ = t; }
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);

    SelectionState CurrentState() const;
    // Held down with the pointer still over it.
    bool IsPressed() const;
    bool IsHighlighted() const { return pointerInside_ && !pointerDown_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Called whenever the visual state changes (subclasses add their own looks after the base).
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);

private:
    Color TintFor(SelectionState state) const;
    void ApplyTint(Color tint);

    bool interactable_ = true;
    SelectableTransition transition_ = SelectableTransition::ColorTint;
    ColorBlock colors_;
    ObjectLink<Graphic> target_;

    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    SelectionState lastState_ = SelectionState::Normal;
    bool stateApplied_ = false;

    // Tint bookkeeping: the graphic's own colour under the tint, and what was last written.
    Color baseColor_;
    Color lastWritten_;
    Color tint_{1, 1, 1, 1};
    Color tintFrom_{1, 1, 1, 1};
    Color tintTo_{1, 1, 1, 1};
    float fadeElapsed_ = 0;
    bool fading_ = false;
    bool tintKnown_ = false;
};

} // namespace engine
