/*
 * Hides one row and shifts the vertically centred children by half a slot towards the gap.
 */
#include "game/ui/CardRows.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace seatwise {

void CloseUpOver(engine::GameObject& card, engine::GameObject& row, float slot) {
    row.SetActive(false);
    auto* cardRect = card.GetComponent<engine::RectTransform>();
    const auto* gap = row.GetComponent<engine::RectTransform>();
    if (!cardRect || !gap) return;
    const float at = gap->AnchoredPosition().y;
    for (std::size_t i = 0; i < card.ChildCount(); ++i) {
        auto* rect = card.GetChild(i)->GetComponent<engine::RectTransform>();
        if (!rect || rect == gap || rect->AnchorMin().y != 0.5f || rect->AnchorMax().y != 0.5f) continue;
        engine::Vec2 p = rect->AnchoredPosition();
        // With slot 100 and the gap at y 20, a row at 120 drops to 70 and one at -80 rises to -30,
        // which leaves them one slot apart.
        p.y += p.y > at ? -slot / 2 : slot / 2;
        rect->SetAnchoredPosition(p);
    }
    engine::Vec2 size = cardRect->SizeDelta();
    size.y -= slot;
    cardRect->SetSizeDelta(size);
}

} // namespace seatwise
