#pragma once
// A reference from a component to another object of the same prefab, written as
// a path relative to the object that holds the component: "Viewport/Content"
// (a descendant), "../Icon" (a sibling), "." (the object itself). Checked when
// the prefab is loaded. Because it is a path, it stays right in every copy of
// the object: a component resolves it from its own object when created (Awake).
#include <string>
#include <string_view>

namespace engine {

class GameObject;

struct ObjectRef {
    std::string path;    // empty: no reference (an optional field left out)
    std::string pointer; // where it was written, for messages

    explicit operator bool() const { return !path.empty(); }
    // The object it names, walking from `from`; null when it names none.
    GameObject* Resolve(const GameObject& from) const;
    template <typename T> T* Resolve(const GameObject& from) const;
};

// Walks a relative object path ("..", ".", child names) from `from`.
GameObject* ResolveObjectPath(const GameObject& from, std::string_view path);

} // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <typename T> T* ObjectRef::Resolve(const GameObject& from) const {
    GameObject* object = Resolve(from);
    return object ? object->GetComponent<T>() : nullptr;
}
} // namespace engine
