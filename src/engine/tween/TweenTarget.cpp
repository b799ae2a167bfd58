/*
 * Builds each target's liveness check around a Ref captured by value, so it can still be asked
 * after the object is destroyed.
 */
#include "engine/tween/TweenTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"

namespace engine {

TweenTarget::TweenTarget(GameObject* object) : key_(object) {
    if (!object) LogWarning("tween: the target object is null; the tween will not play");
    Ref<GameObject> ref(object);
    alive_ = [ref] { return !ref.IsNull(); };
}

TweenTarget::TweenTarget(Component* component) : key_(component) {
    if (!component) LogWarning("tween: the target component is null; the tween will not play");
    Ref<Component> ref(component);
    alive_ = [ref] { return !ref.IsNull(); };
}

// Delegates to the owning object, so a transform and its object share one key.
TweenTarget::TweenTarget(Transform& transform) : TweenTarget(&transform.GetGameObject()) {}

} // namespace engine
