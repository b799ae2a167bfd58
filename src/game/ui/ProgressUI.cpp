/*
 * Shows a value on two sliders, with a caption and an optional marker. RefreshValue sets the fast
 * slider at once, then either starts a tween on the slow one or, with IsShowFull, switches the
 * marker and starts none.
 */
#include "game/ui/ProgressUI.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "game/ui/PanelChildren.h"
#include "game/util/EngineExtension.h"

namespace seatwise {
namespace {} // namespace

engine::Slider* ProgressUI::Fast() const {
    return fast_.Get();
}
engine::Slider* ProgressUI::Slow() const {
    return slow_.Get();
}
engine::Image* ProgressUI::Full() const {
    return full_.Get();
}

void ProgressUI::FindChildren() {
    // Awake and the setters all come through here, so the bar can be filled before Awake has run,
    // and missing children are logged only once. The copy constructor leaves IsInit false, so a
    // clone finds its own children.
    if (IsInit) return;
    PanelChildren c(*GetGameObject(), kTypeName);
    fast_ = c.Get<engine::Slider>("ProgressValue/ProgressValue");
    slow_ = c.Get<engine::Slider>("ProgressValue");
    full_ = c.Get<engine::Image>("ProgressFull");
    scale_ = c.Get<engine::Text>("ProgressScale");
    lv_ = c.Get<engine::Text>("ProgressLv");
    if (auto* full = full_.Get()) full->GetGameObject()->SetActive(IsShowFull);
    IsInit = true;
}

void ProgressUI::RefreshValue(float value) {
    FindChildren();
    if (auto* fast = fast_.Get()) fast->SetValue(value);
    engine::Slider* slow = slow_.Get();
    if (!IsShowFull) {
        if (!slow) return;
        // The tween towards an earlier value has to stop first, or two tweens would write the same
        // slider.
        engine::Tweens::Kill(slow->GetGameObject());
        engine::Ref<engine::Slider> ref(slow);
        engine::Tween::To(
            slow, [ref] { return ref.Get()->Value(); }, [ref](float v) { ref.Get()->SetValue(v); }, value,
            0.15f)
            .SetEase(engine::Ease::Linear);
        return;
    }
    // The comparison is exact: 0.999 keeps the marker hidden, while 30 of 30 divides to exactly 1.
    if (auto* full = full_.Get()) full->GetGameObject()->SetActive(value == 1.0f);
    if (slow) {
        engine::Tweens::Kill(slow->GetGameObject());
        slow->SetValue(1.0f);
    }
}

void ProgressUI::RefreshValue(float current, float max) {
    // max must not be 0, as the quotient goes straight to the sliders; 3 of 4 gives 0.75.
    RefreshValue(current / max);
    SetInfo(EngineExtension::ToNumString(current, 0) + "/" + EngineExtension::ToNumString(max, 0));
}

void ProgressUI::SetInfo(const std::string& text) {
    FindChildren();
    if (auto* scale = scale_.Get()) scale->SetText(text);
}

} // namespace seatwise
