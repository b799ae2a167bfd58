/*
 * Sends a pooled icon on a flight of two chained tweens. The Launch overloads only choose how the
 * image is painted; LaunchPainted places the icon, scatters it and starts the second step from the
 * first one's completion callback. The callbacks hold Refs and look the objects up again, because
 * icon or target may be gone when a tween ends.
 */
#include "game/ui/FlyingIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/ui/CurrencyIcon.h"
#include "game/util/GameRandom.h"
#include "game/util/Pool_OBJ.h"

#include <cmath>

namespace seatwise {
namespace {

constexpr const char* kFlyingIcon = "CurrencyIcon";

// Back to the pool, and the target gives a little bounce as the icon lands in it.
void Land(const engine::Ref<engine::GameObject>& iconRef, const engine::Ref<engine::GameObject>& targetRef) {
    engine::GameObject* flying = iconRef.Get();
    if (!flying) return;
    flying->GetTransform().SetLocalPosition({0, 3000, 0});
    Pool_OBJ::RemoveResources(flying);
    engine::GameObject* target = targetRef.Get();
    if (!target) return;
    // Completing the target's running tweens lets a second icon that lands within 0.3 s start its
    // punch from a settled scale, not from the middle of the last one.
    engine::Tweens::Complete(*target);
    engine::TransformTweens::PunchScale(target->GetTransform(), {0.2f, 0.2f, 0.2f}, 0.3f, 1, 1.0f)
        .OnComplete([targetRef] {
            // The target is expected to rest at scale one; any other resting scale would be lost
            // here.
            if (engine::GameObject* t = targetRef.Get()) t->GetTransform().SetLocalScale(engine::Vec3::One());
        });
}

} // namespace

void FlyingIcon::Launch(engine::GameObject& parent, const std::string& sprite, engine::Vec3 start,
                        engine::GameObject* target) {
    // Capturing sprite by reference is enough, since LaunchPainted calls paint before it returns
    // and does not keep it.
    LaunchPainted(
        parent, [&sprite](engine::Image& image) { ShowPlainIcon(image, sprite); }, start, target);
}

void FlyingIcon::Launch(engine::GameObject& parent, CurrencyType type, engine::Vec3 start,
                        engine::GameObject* target) {
    LaunchPainted(
        parent, [type](engine::Image& image) { ShowCurrencyIcon(image, type); }, start, target);
}

void FlyingIcon::LaunchPainted(engine::GameObject& parent, const std::function<void(engine::Image&)>& paint,
                               engine::Vec3 start, engine::GameObject* target) {
    engine::GameObject* icon = Pool_OBJ::GetResources(kFlyingIcon, &parent);
    if (!icon) return;
    if (auto* image = icon->GetComponent<engine::Image>()) paint(*image);
    engine::Transform& tra = icon->GetTransform();
    engine::Random& random = GameRandom::Get();
    tra.SetLocalScale({2, 2, 2});
    tra.SetRotation(random.Range(-90.0f, 90.0f));
    // The start has to be set before the burst point is worked out, which reads LocalPosition.
    tra.SetPosition(start);

    const float angle = random.Range(0.0f, 6.2831853f);
    // The square root spreads the points evenly over the disc, where a plain random radius would
    // crowd the centre. A Value of 0.25 gives radius 75, which encloses a quarter of the area.
    const float radius = std::sqrt(random.Value()) * kBurstRadius;
    const engine::Vec3 burst =
        tra.LocalPosition() + engine::Vec3(std::cos(angle), std::sin(angle), 0) * radius;
    engine::Ref<engine::GameObject> targetRef(target);
    engine::Ref<engine::GameObject> iconRef(icon);

    engine::TransformTweens::MoveLocal(tra, burst, 0.5f).OnComplete([iconRef, targetRef] {
        engine::GameObject* flying = iconRef.Get();
        if (!flying) return;
        engine::Transform& t = flying->GetTransform();
        // A target destroyed during the scatter counts as no target. Its position is read once
        // here, so later movement is not followed.
        if (engine::GameObject* goal = targetRef.Get()) {
            engine::TransformTweens::Move(t, goal->GetTransform().Position(), 0.5f)
                .OnComplete([iconRef, targetRef] { Land(iconRef, targetRef); });
            engine::TransformTweens::Rotate(t, 0.0f, 0.5f);
            engine::TransformTweens::Scale(t, 0.4f, 0.5f).SetEase(engine::Ease::InQuart);
        } else {
            engine::TransformTweens::Scale(t, 0.0f, 0.5f)
                .SetEase(engine::Ease::InQuart)
                .OnComplete([iconRef] {
                    if (engine::GameObject* g = iconRef.Get()) Pool_OBJ::RemoveResources(g);
                });
        }
    });
}

} // namespace seatwise
