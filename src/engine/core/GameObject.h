#pragma once
// A named node of the scene tree: active flag, layer, transform, children in
// sibling order and components. Live objects belong to a scene (through their
// root) and get the lifecycle hooks; template objects (CreateTemplate) are
// inert trees held by their creator, e.g. a parsed prefab, that only serve as
// originals for Instantiate. Raw pointers returned here are valid for the
// current call; keep a Ref<GameObject> for longer.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Scene;

class GameObject : public std::enable_shared_from_this<GameObject> {
    struct Private {};

public:
    static constexpr int kLayerCount = 32;

    // A new live object: a child of `parent`, or a root of the active scene of the running App.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // A new template root, owned by the caller; children created under it are templates too.
    static std::shared_ptr<GameObject> CreateTemplate(std::string name);

    GameObject(Private, std::string name, bool live);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool IsActiveSelf() const { return activeSelf_; }
    // Active itself and all its ancestors active.
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    // Sends OnEnable/OnDisable down the subtree as the hierarchy state changes; deactivation stops routines.
    void SetActive(bool active);
    int Layer() const { return layer_; }
    // 0..31; other values are refused with a warning.
    void SetLayer(int layer);
    bool IsDestroyed() const { return destroyed_; }
    // Destroy was called on it or an ancestor; it goes at the end of the frame.
    bool IsDestroyPending() const;
    bool IsTemplate() const { return !live_; }
    // The scene of its root; null for templates and destroyed objects.
    Scene* GetScene() const;

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    // ---- hierarchy ----
    GameObject* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    // Null when out of range.
    GameObject* GetChild(std::size_t index) const;
    // Moves under `parent` (null: a root of its current scene) as the last sibling. With
    // `worldPositionStays` the world position, rotation and scale are kept, otherwise the local ones.
    // Refused with an error: a parent inside its own subtree, a destroyed object, live/template mixing.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // Index among its siblings (roots: among the scene's roots).
    int GetSiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const GameObject& ancestor) const;

    // The descendant at a "/"-separated path of child names, e.g. "Root/Scroll View/Viewport/Content";
    // the first match in sibling order at each step, inactive children included. Null if missing.
    GameObject* Find(std::string_view path) const;
    // Same, and logs `not found: "<path>" (relative to <name>)` as a warning when missing.
    GameObject* FindChecked(std::string_view path) const;

    // ---- components ----
    // Adds a new T built from `args`; runs its Awake (and OnEnable if active) at once on a live object.
    // Null (with an error) on a destroyed object, or if the component destroyed itself in Awake.
    template <typename T, typename... Args> T* AddComponent(Args&&... args);
    // First component of type T (dynamic_cast), or null. Components pending destruction count.
    template <typename T> T* GetComponent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    // Self first, then descendants depth-first in sibling order; inactive objects skipped unless asked.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each ancestor; inactive objects skipped unless asked.
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;

    std::size_t ComponentCount() const { return components_.size(); }
    Component* GetComponentAt(std::size_t index) const;

    // Calls `visit` for this object and its descendants (pre-order); stops when it returns false.
    // Returns false if stopped.
    bool VisitSubtree(bool includeInactive, const std::function<bool(GameObject&)>& visit);
    bool VisitSubtree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    // Same walk over self and ancestors.
    const GameObject* VisitAncestors(bool includeInactive,
                                     const std::function<bool(const GameObject&)>& visit) const;

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    bool AttachComponent(const std::shared_ptr<Component>& component);
    // The container that owns this object (its parent's children or its scene's roots).
    std::vector<std::shared_ptr<GameObject>>* Siblings() const;
    GameObject* FindImpl(std::string_view path) const;

    std::string name_;
    bool live_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    int layer_ = 0;
    Transform transform_{*this};
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr; // set on roots only
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

// ---- object lifetime ------------------------------------------------------------------------------

// Destroys the object (with its subtree) or component at the end of the current frame; safe inside any
// hook or walk. Null and already destroyed targets are ignored. Templates are removed at once.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys now, running OnDisable/OnDestroy before returning. For tools and tests; inside frame walks
// prefer Destroy.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// A deep copy of `original` (live or template) with its children and cloned components, as a child of
// `parent` keeping its local values (null: a root of the active scene). The copy gets the same names.
// All Awake hooks of the copy run first, then OnEnable for the active ones.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

// ---- template members ----------------------------------------------------------------------------

template <typename T, typename... Args> T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    if (!AttachComponent(component)) return nullptr;
    return component->IsDestroyed() ? nullptr : component.get();
}

template <typename T> T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
}

template <typename T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](const GameObject& go) {
        found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <typename T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitSubtree(includeInactive, [&](const GameObject& go) {
        for (T* t : go.GetComponents<T>())
            found.push_back(t);
        return true;
    });
    return found;
}

template <typename T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    T* found = nullptr;
    VisitAncestors(includeInactive, [&](const GameObject& go) {
        found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <typename T> T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

} // namespace engine
