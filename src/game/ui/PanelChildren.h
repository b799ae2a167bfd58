#pragma once
// The one child lookup of the game's panels and prefab items: by the fixed
// paths of the prefab. Each lookup returns a ChildRef, a Ref the panel keeps
// in its field (it reads null once the child is gone) that also reads as the
// plain pointer for the current call.
//
// Checked lookups (Object, Get) treat a missing child, or one without the
// component asked for, as a content error: one line names the panel and the
// path, and the caller goes on with a null Ref. Optional lookups (OptionalObject,
// Optional) are for children a prefab may leave out, and log nothing.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"

#include <string>
#include <string_view>

namespace seatwise {

// A child found by PanelChildren: keep it as the Ref it is; use it as a pointer only within the call.
template <typename T> class ChildRef : public engine::Ref<T> {
public:
    using engine::Ref<T>::Ref;
    operator T*() const { return this->Get(); }
    T* operator->() const { return this->Get(); }
};

class PanelChildren {
public:
    // `owner` names the panel in the log; empty or null: the root object's name.
    PanelChildren(const engine::GameObject& root, std::string_view owner)
        : root_(root), owner_(owner.empty() ? std::string_view(root.Name()) : owner) {}
    PanelChildren(const engine::GameObject& root, const char* owner = nullptr)
        : PanelChildren(root, std::string_view(owner ? owner : "")) {}

    ChildRef<engine::GameObject> Object(std::string_view path) const {
        engine::GameObject* found = root_.Find(path);
        if (!found) engine::LogError("{}: child \"{}\" is missing from the prefab", owner_, path);
        return found;
    }

    template <typename T> ChildRef<T> Get(std::string_view path) const {
        engine::GameObject* object = root_.Find(path);
        if (!object) {
            engine::LogError("{}: child \"{}\" is missing from the prefab", owner_, path);
            return nullptr;
        }
        T* component = object->GetComponent<T>();
        if (!component)
            engine::LogError("{}: child \"{}\" lacks the component the screen needs", owner_, path);
        return component;
    }

    ChildRef<engine::GameObject> OptionalObject(std::string_view path) const { return root_.Find(path); }

    template <typename T> ChildRef<T> Optional(std::string_view path) const {
        engine::GameObject* object = root_.Find(path);
        if (!object) return nullptr;
        return object->GetComponent<T>();
    }

private:
    const engine::GameObject& root_;
    std::string_view owner_;
};

// Shows or hides the object carrying `component`; nothing for null.
inline void SetActive(const engine::Component* component, bool active) {
    if (component && component->GetGameObject()) component->GetGameObject()->SetActive(active);
}
template <typename T> void SetActive(const engine::Ref<T>& component, bool active) {
    SetActive(component.Get(), active);
}
inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

} // namespace seatwise
