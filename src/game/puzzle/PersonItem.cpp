/*
 * Fills and animates one person's card. Awake finds the parts and notes the prefab's font size;
 * Init then shows the data and starts the breathing, so it has to come after Awake. Missing parts
 * are skipped.
 */
#include "game/puzzle/PersonItem.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelChildren.h"
#include "game/util/GameRandom.h"

#include <algorithm>

namespace seatwise {

void PersonItem::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    background_ = GetComponent<engine::Image>();
    icon_ = c.Get<engine::Image>("Icon");
    name_ = c.Get<engine::Text>("Name");
    plate_ = c.Object("Plate");
    if (auto* text = name_.Get()) nameSize_ = text->FontSize();
}

void PersonItem::FitToWidth(engine::Text& text, int baseSize) {
    const float width = text.GetRectTransform()->Size().x;
    text.SetFontSize(baseSize);
    // The width scales with the size: one measure gives the size to try, the loop settles rounding.
    const float measured = text.PreferredWidth();
    // A text that fits, or measures nothing, keeps the base size; this also keeps the division
    // below from a zero. With base 40, width 150 and a measured 200 the first try is 30, and if
    // that is still too wide 29 follows, down to kMinNameSize.
    if (measured <= width || measured <= 0) return;
    int size = std::max(kMinNameSize, static_cast<int>(baseSize * width / measured));
    text.SetFontSize(size);
    while (size > kMinNameSize && text.PreferredWidth() > width)
        text.SetFontSize(--size);
}

void PersonItem::Init(const PersonData& data, const std::string& name) {
    Data = data;
    if (auto* icon = icon_.Get()) {
        icon->SetSprite(data.Icon);
        // Read before the breathing starts, since StartBreathing derives its stretched scale from
        // it.
        InitScale = icon->GetTransform()->LocalScale();
    }
    if (auto* text = name_.Get()) {
        text->SetText(name);
        FitToWidth(*text, nameSize_ > 0 ? nameSize_ : text->FontSize());
    }
    StartBreathing(GameRandom::Get().Range(0.0f, 0.8f));
}

void PersonItem::StartBreathing(float delay) {
    auto* icon = icon_.Get();
    if (!icon) return;
    // The icon goes 5% narrower and 5% taller in one second and back in the next, without end.
    const engine::Vec3 breath{InitScale.x * 0.95f, InitScale.y * 1.05f, InitScale.z};
    engine::TransformTweens::Scale(*icon->GetTransform(), breath, 1.0f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetDelay(delay);
}

void PersonItem::Show() {
    engine::GameObject* self = GetGameObject();
    // A pulse still running is completed first, so the new punch starts from the card's settled
    // scale.
    engine::Tweens::Complete(self);
    engine::TransformTweens::PunchScale(self->GetTransform(), {0.2f, 0.2f, 0.2f}, 0.3f, 4, 1.0f);
}

void PersonItem::Finish() {
    if (auto* background = background_.Get()) background->SetEnabled(false);
    if (auto* plate = plate_.Get()) plate->SetActive(true);
}

engine::Image* PersonItem::IconImg() const {
    return icon_.Get();
}
engine::Text* PersonItem::NameTmp() const {
    return name_.Get();
}
engine::Image* PersonItem::Background() const {
    return background_.Get();
}

} // namespace seatwise
