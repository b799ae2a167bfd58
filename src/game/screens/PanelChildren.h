#pragma once
// Child lookups of a screen by the fixed paths of its prefab. A missing child,
// or one without the component asked for, is a content error: it is logged
// with the screen and the path, and the field stays null (every user checks).
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

#include <string_view>

namespace seatwise {

class PanelChildren {
public:
    PanelChildren(engine::GameObject& root, std::string_view owner) : root_(root), owner_(owner) {}
    // A null name (a panel that has not been told its type) logs as the object's own name.
    PanelChildren(engine::GameObject& root, const char* owner)
        : root_(root), owner_(owner ? std::string_view(owner) : std::string_view(root.Name())) {}

    engine::GameObject* Object(std::string_view path) const {
        engine::GameObject* found = root_.Find(path);
        if (!found) engine::LogError("{}: child \"{}\" is missing from the prefab", owner_, path);
        return found;
    }

    template <typename T> T* Get(std::string_view path) const {
        engine::GameObject* object = Object(path);
        if (!object) return nullptr;
        T* component = object->GetComponent<T>();
        if (!component)
            engine::LogError("{}: child \"{}\" lacks the component the screen needs", owner_, path);
        return component;
    }

    // A child that a prefab may leave out: no log when it is missing.
    template <typename T> T* Optional(std::string_view path) const {
        engine::GameObject* object = root_.Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

private:
    engine::GameObject& root_;
    std::string_view owner_;
};

// Shows or hides the object carrying `component`; nothing for null.
inline void SetActive(const engine::Component* component, bool active) {
    if (component && component->GetGameObject()) component->GetGameObject()->SetActive(active);
}

} // namespace seatwise
