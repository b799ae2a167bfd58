/*
 * Sizes the value sprite at once in RefreshValue and leaves the trailing sprite to Update.
 * CurrentValue is the goal, SlowValue is where the trail stands.
 */
#include "game/ui/ProgressUI_3D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/PanelChildren.h"
#include <algorithm>
#include <cmath>

namespace seatwise {

engine::SpriteRenderer* ProgressUI_3D::Value() const {
    return value_.Get();
}
engine::SpriteRenderer* ProgressUI_3D::SlowSprite() const {
    return slow_.Get();
}

void ProgressUI_3D::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    value_ = c.Get<engine::SpriteRenderer>("ProgressValue");
    slow_ = c.Get<engine::SpriteRenderer>("SlowProgressValue");
    if (engine::GameObject* s = c.Object("SlowProgressValue"); s && !HasSlow) s->SetActive(false);
}

void ProgressUI_3D::RefreshValue(float value, bool isFast) {
    CurrentValue = value;
    if (auto* v = value_.Get()) v->SetSize(SizeFor(value));
    if (isFast && HasSlow) {
        if (auto* s = slow_.Get()) s->SetSize(SizeFor(value));
        // Dividing the whole gap by 0.15 makes the time the same for any drop: from 1 to 0.4 the
        // speed is 4 per second.
        Speed = std::fabs(SlowValue - value) / 0.15f;
    }
}

void ProgressUI_3D::Update() {
    if (!HasSlow || SlowValue == CurrentValue) return;
    // max stops the trail exactly on the goal, so the equality test above ends the work. After a
    // rise it lifts SlowValue to the goal in one frame.
    SlowValue = std::max(CurrentValue, SlowValue - Speed * static_cast<float>(GetTime().DeltaTime()));
    if (auto* s = slow_.Get()) s->SetSize(SizeFor(SlowValue));
}

} // namespace seatwise
