#include "engine/tween/TweenTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

TweenTarget::TweenTarget(GameObject* object) : key_(object) {
    Ref<GameObject> ref(object);
    alive_ = [ref] { return !ref.IsNull(); };
}

TweenTarget::TweenTarget(Component* component) : key_(component) {
    Ref<Component> ref(component);
    alive_ = [ref] { return !ref.IsNull(); };
}

TweenTarget::TweenTarget(Transform& transform) : TweenTarget(&transform.GetGameObject()) {}

} // namespace engine
