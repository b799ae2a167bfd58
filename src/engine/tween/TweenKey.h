#pragma once
// Identity of what a tween animates, for kill and complete by target. Tweens
// of a transform or of a component are keyed by their GameObject, so "kill
// the tweens of this object" reaches its moves, scales, fades and material
// tweens alike. Anything else is keyed by an address of the caller's choice.
#include <cstdint>

namespace engine {

class Component;
class GameObject;
class Transform;

class TweenKey {
public:
    // No key: the tween is reached only through its handle.
    TweenKey() = default;
    TweenKey(const GameObject* object) : key_(object) {}
    TweenKey(const GameObject& object) : key_(&object) {}
    // Its object, or no key for a detached component.
    TweenKey(const Component* component);
    TweenKey(const Transform& transform);
    // Keyed by any other address (a model, a material, a test value).
    static TweenKey Of(const void* address) {
        TweenKey k;
        k.key_ = address;
        return k;
    }

    bool IsNone() const { return key_ == nullptr; }
    bool operator==(const TweenKey&) const = default;

private:
    const void* key_ = nullptr;
};

} // namespace engine
