/*
 * Places an edge arrow for a world target afresh on each update. The target is projected to screen
 * pixels, turned into an offset from the centre, cut at the screen border and converted back to an
 * interface position. Hiding switches only the "Root" child, so the component's own object stays
 * active and can show the arrow again.
 */
#include "game/ui/UIArrow.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace seatwise {

void UIArrow::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    root_ = c.Object("Root");
    icon_ = c.Optional<engine::Image>("Root/Icon");
}

void UIArrow::SetTarget(engine::GameObject* target, const std::string& sprite) {
    SetTarget(target);
    if (auto* icon = icon_.Get()) icon->SetSprite(sprite);
}

void UIArrow::SetTarget(engine::GameObject* target) {
    target_ = target;
    GetTransform()->SetLocalScale({1, 1, 1});
}

// With half (500, 300), p (1000, 200) has slope 0.2 and meets the side edge at (500, 100). For p
// (200, 600) the side edge would give y 1500, beyond 300, so the top edge is used: y 300, x 100.
engine::Vec2 UIArrow::CalculateIntersectionBetter(engine::Vec2 p, engine::Vec2 half) {
    // Avoids dividing by zero for a target straight above or below the centre.
    if (p.x == 0) p.x = 0.01f;
    const float slope = p.y / p.x;
    // Try the vertical edge on the target's side first; fall back to the horizontal one.
    float x = p.x > 0 ? half.x : -half.x;
    float y = slope * x;
    if (std::fabs(y) > half.y) {
        y = p.y > 0 ? half.y : -half.y;
        // The slope cannot be 0 here, since a level line gives y 0 and stays within the box.
        x = y / slope;
    }
    return {x, y};
}

void UIArrow::Update() {
    engine::GameObject* target = target_.Get();
    engine::Camera* camera = engine::Camera::Main();
    engine::GameObject* root = root_.Get();
    UIRoot* ui = UIRoot::Inst();
    if (!target || !camera || !root || !ui) return;
    const engine::Vec2 screen = camera->ScreenSize();
    const engine::Vec3 s = camera->WorldToScreenPoint(target->GetTransform().Position());
    TargetScreenPos = {s.x, s.y};
    const engine::Vec2 half{screen.x / 2, screen.y / 2};
    // From the centre, y up.
    const engine::Vec2 p{s.x - half.x, half.y - s.y};
    // The borders count as on screen. Past this test p lies outside the box, so the crossing point
    // is between the centre and the target.
    if (std::fabs(p.x) <= half.x && std::fabs(p.y) <= half.y) {
        root->SetActive(false);
        return;
    }
    const engine::Vec2 edge = CalculateIntersectionBetter(p, half);
    // Undoes the shift and the y flip made for p, because ScreenToUI takes screen coordinates.
    engine::Vec3 onPanel = ui->ScreenToUI({edge.x + half.x, half.y - edge.y});
    engine::Transform& t = *GetTransform();
    t.SetPosition(onPanel);
    engine::Vec3 local = t.LocalPosition();
    const float range = half.y;
    local.y = std::clamp(local.y, -range, range);
    t.SetLocalPosition(local);
    // Uses the full offset p, not the edge point. A target to the right gives 0 degrees, one
    // straight above gives 90.
    t.SetLocalRotation(std::atan2(p.y, p.x) * 180.0f / std::numbers::pi_v<float>);
    root->SetActive(true);
}

} // namespace seatwise
