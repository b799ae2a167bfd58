#pragma once
// A widget's reference to another object of its tree (a target graphic, a
// scroll view's content). Held as a weak Ref for use, and as a relative path
// for copies: a copy made by Instantiate re-resolves the path from its own
// object in Awake, so a copied button tints its own image, not the original's.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/ObjectRef.h"

#include <optional>
#include <string>

namespace engine {

// The relative object path from `from` to `to` ("." , "A/B", "../C"), or nullopt when they share no
// root or the names would lead elsewhere (a same-named sibling earlier in the order).
std::optional<std::string> RelativeObjectPath(const GameObject& from, const GameObject& to);

template <typename T> class ObjectLink {
public:
    ObjectLink() = default;
    explicit ObjectLink(ObjectRef path) : path_(std::move(path.path)) {}

    T* Get() const { return ref_.Get(); }
    void Set(T* target) {
        ref_ = Ref<T>(target);
        path_.clear();
    }
    const std::string& Path() const { return path_; }
    // A path written in a prefab, resolved in Awake.
    void SetPath(const ObjectRef& ref) {
        path_ = ref.path;
        ref_.Reset();
    }

    // For a copy constructor: take over `other`, which belongs to `otherOwner`, as a path.
    void CopyFrom(const ObjectLink& other, const GameObject* otherOwner) {
        path_ = other.path_;
        ref_.Reset();
        if (!path_.empty() || !otherOwner) return;
        if (T* target = other.ref_.Get(); target && target->GetGameObject()) {
            if (auto rel = RelativeObjectPath(*otherOwner, *target->GetGameObject())) path_ = *rel;
        }
    }
    // From Awake: resolves the path against the owner (keeps a target set in code).
    void Resolve(const GameObject& owner) {
        if (path_.empty()) return;
        GameObject* object = ResolveObjectPath(owner, path_);
        ref_ = Ref<T>(object ? object->GetComponent<T>() : nullptr);
    }

private:
    std::string path_;
    Ref<T> ref_;
};

} // namespace engine
