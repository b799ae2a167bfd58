/*
 * Keeps the scene tree consistent while nodes are created, moved, reordered, searched and walked.
 * An attached node is owned by a shared pointer in one list, its parent's children_ or its scene's
 * roots_, and Siblings picks that list. The plain pointers parent_ and scene_ must change together
 * with it. Changes of active state, attaching of components and destruction go on to Lifecycle,
 * which sends the hooks.
 */
#include "engine/core/GameObject.h"

#include "engine/core/App.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

GameObject::GameObject(Private, std::string name, bool live) : name_(std::move(name)), live_(live) {}

GameObject::~GameObject() {
    // Other shared pointers may keep components alive longer than this object, so their back
    // pointers are cleared first.
    Lifecycle::Orphan(*this);
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    if (parent) {
        if (parent->destroyed_) {
            LogError("cannot create \"{}\" under the destroyed object \"{}\"", name, parent->name_);
            return nullptr;
        }
        auto object = std::make_shared<GameObject>(Private{}, std::move(name), parent->live_);
        object->parent_ = parent;
        // A new object has no components and so no hooks to send; the parent's state can be copied
        // without a RefreshActivation.
        object->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(object);
        return object.get();
    }
    App* app = App::Current();
    if (!app) {
        // A programming error, not bad input: there is no tree to put the object in.
        LogError("GameObject::Create(\"{}\") needs a running App", name);
        std::abort();
    }
    auto object = std::make_shared<GameObject>(Private{}, std::move(name), true);
    Scene& scene = app->Scenes().ActiveScene();
    object->scene_ = &scene;
    scene.roots_.push_back(object);
    return object.get();
}

std::shared_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    // Neither a parent nor a scene lists the new object, so the returned pointer is its sole
    // owner.
    return std::make_shared<GameObject>(Private{}, std::move(name), false);
}

void GameObject::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    // Stored even below an inactive ancestor. The refresh then finds no change in the hierarchy
    // state, and the new value takes effect once the ancestors become active.
    activeSelf_ = active;
    Lifecycle::RefreshActivation(*this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        LogWarning("layer {} refused for \"{}\" (layers are 0..{})", layer, name_, kLayerCount - 1);
        return;
    }
    layer_ = layer;
}

bool GameObject::IsDestroyPending() const {
    // Marking sets the flag on the target alone, not on its subtree, so the ancestors have to be
    // asked as well.
    for (const GameObject* go = this; go; go = go->parent_) {
        if (go->destroyPending_ || go->destroyed_) return true;
    }
    return false;
}

Scene* GameObject::GetScene() const {
    const GameObject* root = this;
    while (root->parent_)
        root = root->parent_;
    return root->scene_;
}

GameObject* GameObject::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<std::shared_ptr<GameObject>>* GameObject::Siblings() const {
    if (parent_) return &parent_->children_;
    if (scene_) return &scene_->roots_;
    // Reached for a template root or a destroyed object, which sit in no list; callers must handle
    // null.
    return nullptr;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    // Starts at the parent, so an object is not its own child. SetParent therefore tests for
    // itself separately.
    for (const GameObject* go = parent_; go; go = go->parent_) {
        if (go == &ancestor) return true;
    }
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (destroyed_ || parent == parent_) return;
    if (parent) {
        if (parent->destroyed_) {
            LogError("cannot move \"{}\" under the destroyed object \"{}\"", name_, parent->name_);
            return;
        }
        if (parent == this || parent->IsChildOf(*this)) {
            LogError("cannot move \"{}\" under its own descendant \"{}\"", name_, parent->name_);
            return;
        }
        if (parent->live_ != live_) {
            LogError("cannot move \"{}\" under \"{}\": live objects and templates do not mix", name_,
                     parent->name_);
            return;
        }
    } else if (!live_) {
        LogError("the template child \"{}\" cannot become a root (nothing would own it)", name_);
        return;
    }

    // The scene and the world values are read before any link changes, because they depend on the
    // old chain of parents.
    Scene* scene = GetScene();
    const Vec3 worldPosition = transform_.Position();
    const float worldRotation = transform_.Rotation();
    const Vec3 worldScale = transform_.LossyScale();

    // Erasing the object from its old list may drop the last other owner; this reference keeps it
    // alive until it is listed again.
    auto self = shared_from_this();
    if (auto* siblings = Siblings()) std::erase(*siblings, self);
    parent_ = parent;
    scene_ = nullptr;
    if (parent) {
        parent->children_.push_back(self);
    } else {
        scene_ = scene;
        scene->roots_.push_back(self);
    }
    transform_.Invalidate(true);

    if (worldPositionStays) {
        // The local scale is the old world scale divided by the new parent's. With a world x of 6
        // under a parent scaled by 2, the local x becomes 3. A new root divides by 1 and takes
        // over the world scale as it is.
        const Vec3 parentScale = parent ? parent->transform_.LossyScale() : Vec3::One();
        Vec3 local = transform_.LocalScale();
        // A 0 scale up the tree cannot be divided out; that axis keeps its local scale.
        if (parentScale.x != 0.0f) local.x = worldScale.x / parentScale.x;
        if (parentScale.y != 0.0f) local.y = worldScale.y / parentScale.y;
        if (parentScale.z != 0.0f) local.z = worldScale.z / parentScale.z;
        transform_.SetLocalScale(local);
        transform_.SetRotation(worldRotation);
        transform_.SetPosition(worldPosition);
    }
    // The new parent may differ in active state. Refreshing last lets the OnEnable and OnDisable
    // hooks see the final place and transform.
    Lifecycle::RefreshActivation(*this);
}

int GameObject::GetSiblingIndex() const {
    auto* siblings = Siblings();
    // An object in no list also reports 0, so 0 does not prove that it has siblings or comes
    // first.
    if (!siblings) return 0;
    for (std::size_t i = 0; i < siblings->size(); ++i) {
        if ((*siblings)[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings || siblings->empty()) return;
    const int last = static_cast<int>(siblings->size()) - 1;
    const int target = std::clamp(index, 0, last);
    const int current = GetSiblingIndex();
    if (target == current) return;
    auto begin = siblings->begin();
    // Rotating just the span between both positions keeps the order of the others. In A B C D,
    // moving index 3 to 1 gives A D B C, and moving index 0 to 2 gives B C A D.
    if (target < current) {
        std::rotate(begin + target, begin + current, begin + current + 1);
    } else {
        std::rotate(begin + current, begin + current + 1, begin + target + 1);
    }
}

void GameObject::SetAsLastSibling() {
    if (auto* siblings = Siblings()) SetSiblingIndex(static_cast<int>(siblings->size()) - 1);
}

GameObject* GameObject::FindImpl(std::string_view path) const {
    // For "A/B" the first pass takes "A" and sets start to 2, and the second finds no slash, takes
    // "B" and ends. The search does not backtrack: if the first "A" has no "B", a second "A" is
    // not tried. A leading, trailing or doubled slash makes an empty step, which matches only a
    // child with an empty name.
    if (path.empty()) return nullptr;
    const GameObject* current = this;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string_view step =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        const GameObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == step) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(current);
}

GameObject* GameObject::Find(std::string_view path) const {
    return FindImpl(path);
}

GameObject* GameObject::FindChecked(std::string_view path) const {
    GameObject* found = FindImpl(path);
    if (!found) LogWarning("not found: \"{}\" (relative to {})", path, name_);
    return found;
}

Component* GameObject::GetComponentAt(std::size_t index) const {
    return index < components_.size() ? components_[index].get() : nullptr;
}

bool GameObject::AttachComponent(const std::shared_ptr<Component>& component) {
    return Lifecycle::Attach(*this, component);
}

bool GameObject::VisitSubtree(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    // An inactive object hides its whole subtree, but the result is still true so that the walk
    // goes on with the next sibling. False means that the visitor asked to stop.
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    // By index with a held copy: the visitor may change the tree without invalidating the walk.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        std::shared_ptr<GameObject> child = children_[i];
        if (!child->VisitSubtree(includeInactive, visit)) return false;
    }
    return true;
}

bool GameObject::VisitSubtree(bool includeInactive,
                              const std::function<bool(const GameObject&)>& visit) const {
    // Casting const away is harmless here, as the walk itself changes nothing and the visitor gets
    // a const reference.
    return const_cast<GameObject*>(this)->VisitSubtree(
        includeInactive, std::function<bool(GameObject&)>([&](GameObject& go) { return visit(go); }));
}

const GameObject* GameObject::VisitAncestors(bool includeInactive,
                                             const std::function<bool(const GameObject&)>& visit) const {
    for (const GameObject* go = this; go; go = go->parent_) {
        // Skips this object but keeps climbing, since an inactive object can have active
        // ancestors. The result is the object at which the visitor stopped, or null past the root.
        if (!includeInactive && !go->activeInHierarchy_) continue;
        if (!visit(*go)) return go;
    }
    return nullptr;
}

// ---- object lifetime ------------------------------------------------------------------------------

void Destroy(GameObject* object) {
    // Null is filtered out here because Lifecycle takes references. MarkForDestroy decides between
    // queueing and destroying at once.
    if (object) Lifecycle::MarkForDestroy(*object);
}

void Destroy(Component* component) {
    if (component) Lifecycle::MarkForDestroy(*component);
}

void DestroyImmediate(GameObject* object) {
    if (object) Lifecycle::DestroyNow(*object);
}

void DestroyImmediate(Component* component) {
    if (component) Lifecycle::DestroyNow(*component);
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    return Lifecycle::Instantiate(original, parent);
}

} // namespace engine
