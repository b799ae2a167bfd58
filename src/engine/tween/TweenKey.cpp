/*
 * Keys a component or transform by its GameObject's address; a null component gets no key.
 */
#include "engine/tween/TweenKey.h"

#include "engine/core/GameObject.h"

namespace engine {

TweenKey::TweenKey(const Component* component) : key_(component ? component->GetGameObject() : nullptr) {}

TweenKey::TweenKey(const Transform& transform) : key_(&transform.GetGameObject()) {}

} // namespace engine
