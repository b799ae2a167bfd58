/*
 * Awake keeps one material and a list of renderers that Hide relies on later, so renderers added
 * afterwards stay untouched and destroyed ones are skipped through their refs.
 */
#include "game/puzzle/OutLine2D.h"

#include "engine/render/SpriteRenderer.h"

namespace seatwise {

void OutLine2D::Awake() {
    auto all = GetGameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
    if (!all.empty()) InitMat = all.front()->GetMaterial();
    renders.clear();
    for (engine::SpriteRenderer* r : all)
        if (!r->GetGameObject()->GetComponent<OutLine_Disable>()) renders.emplace_back(r);
}

void OutLine2D::Hide() {
    for (auto& r : renders)
        if (auto* renderer = r.Get()) renderer->GetMaterial() = InitMat;
}

} // namespace seatwise
