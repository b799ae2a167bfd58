/*
 * Drives one card of the level panel: Awake caches its parts, Init fills them from a person record
 * and starts an endless icon animation, and Show and Finish change the card as a whole. Awake has
 * to run before Init, because a part not yet found is silently skipped.
 */
#include "game/puzzle/PersonItem.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/util/GameRandom.h"

namespace seatwise {

void PersonItem::Awake() {
    engine::GameObject* self = GetGameObject();
    background_ = GetComponent<engine::Image>();
    if (engine::GameObject* icon = self->FindChecked("Icon")) icon_ = icon->GetComponent<engine::Image>();
    if (engine::GameObject* name = self->FindChecked("Name")) name_ = name->GetComponent<engine::Text>();
}

void PersonItem::Init(const PersonData& data, const std::string& name) {
    Data = data;
    if (auto* icon = icon_.Get()) {
        icon->SetSprite(data.Icon);
        // Taken before the breathing starts, so it holds the rest scale the breath is computed
        // from.
        InitScale = icon->GetTransform()->LocalScale();
    }
    if (auto* text = name_.Get()) text->SetText(name);
    StartBreathing();
}

void PersonItem::StartBreathing() {
    auto* icon = icon_.Get();
    if (!icon) return;
    // Narrower and taller together: from a rest scale of 1 the icon goes to 0.95 by 1.05 in one
    // second, then back.
    const engine::Vec3 breath{InitScale.x * 0.95f, InitScale.y * 1.05f, InitScale.z};
    engine::TransformTweens::Scale(*icon->GetTransform(), breath, 1.0f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetDelay(GameRandom::Get().Range(0.0f, 0.8f));
}

void PersonItem::Show() {
    engine::GameObject* self = GetGameObject();
    // Ends a pulse still running on the card, so quick repeats start from the settled scale and
    // don't add up.
    engine::Tweens::Complete(self);
    engine::TransformTweens::PunchScale(self->GetTransform(), {0.2f, 0.2f, 0.2f}, 0.3f, 4, 1.0f);
}

void PersonItem::Finish() {
    if (auto* background = background_.Get()) background->SetEnabled(false);
}

engine::Image* PersonItem::IconImg() const { return icon_.Get(); }
engine::Text* PersonItem::NameTmp() const { return name_.Get(); }
engine::Image* PersonItem::Background() const { return background_.Get(); }

} // namespace seatwise
