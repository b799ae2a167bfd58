/*
 * Formats a progress value and writes it into a text child and a fill image child. Both
 * UpdateValue forms build a string and a fill fraction and pass them to Show, which works on the
 * children FindChildren looked up and skips a missing one.
 */
#include "game/util/FollowTip.h"
#include "engine/core/GameObject.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include <string>

namespace seatwise {

void FollowTip::FindChildren() {
    engine::GameObject* self = GetGameObject();
    num_ = self->Find("Num");
    fill_ = self->Find("Progress/ProgressValue");
}

void FollowTip::Start() {
    FindChildren();
}

void FollowTip::Show(const std::string& text, float fill) {
    if (engine::GameObject* num = num_.Get()) {
        if (auto* t = num->GetComponent<engine::Text>()) t->SetText(text);
        if (auto* w = num->GetComponent<engine::WorldText>()) w->SetText(text);
    }
    if (engine::GameObject* f = fill_.Get()) {
        if (auto* image = f->GetComponent<engine::Image>()) image->SetFillAmount(fill);
    }
}

// Both numbers lose their fraction in the text but not in the fill: 2.9 of 5 shows "2/5" with a
// fill of 0.58. An end of 0 gives a fill of 0 instead of a division by zero.
void FollowTip::UpdateValue(float start, float end) {
    Show(std::to_string(static_cast<int>(start)) + "/" + std::to_string(static_cast<int>(end)),
         end != 0 ? start / end : 0);
}

void FollowTip::UpdateValue(float progress) {
    Show(std::to_string(static_cast<int>(progress * 100)) + "%", progress);
}

} // namespace seatwise
