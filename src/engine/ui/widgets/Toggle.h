#pragma once
// An on/off switch: a click flips it and raises OnValueChanged with the new
// value. Its graphic (a check mark) is shown only while it is on.
#include "engine/ui/events/CallbackList.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other);

    bool IsOn() const { return isOn_; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    CallbackList<bool>& OnValueChanged() { return onValueChanged_; }

    Graphic* CheckGraphic() const;
    void SetCheckGraphic(Graphic* graphic);
    void SetCheckGraphicPath(const ObjectRef& path) { graphic_.SetPath(path); }

    void OnPointerClick(PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    ObjectLink<Graphic> graphic_;
    CallbackList<bool> onValueChanged_;
};

} // namespace engine
