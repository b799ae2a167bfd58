/*
 * Moves scene objects and their behaviours through creation, activation and destruction, calling
 * the matching hooks on the way. New components come in through Attach and copied trees through
 * Instantiate, CopyTree and Awaken; both paths end in a refresh that compares the wanted active
 * state with the last one announced. Flags on the object and behaviour are changed before the hook
 * they belong to, because a hook may re-enter this code and must find the new state. Destruction
 * is either queued on the App or done at once by DestroyNow, which detaches the target and hands
 * its last reference to Release.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/App.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <exception>

namespace engine {
namespace {

// The view points into the object's own name, so use it before the object can be renamed or freed.
// A component whose hook destroyed it immediately has no owner left and is logged as
// "(destroyed)".
std::string_view OwnerName(const Component& c) {
    const GameObject* go = c.GetGameObject();
    return go ? std::string_view(go->Name()) : std::string_view("(destroyed)");
}

// Hooks never let an exception escape into the frame loop: it is logged with the object's name.
template <typename F> void Guard(Behaviour& b, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        LogError("{} on \"{}\" failed: {}", hook, OwnerName(b), e.what());
    } catch (...) {
        LogError("{} on \"{}\" failed", hook, OwnerName(b));
    }
}

// Matches by address and does nothing when the target is absent. Erasing may drop the last
// reference, so callers hold their own shared_ptr first.
template <typename T> void EraseShared(std::vector<std::shared_ptr<T>>& items, const T* target) {
    auto it = std::find_if(items.begin(), items.end(), [&](const auto& p) { return p.get() == target; });
    if (it != items.end()) items.erase(it);
}

// Without an App the parameter dies on return, which frees the object there if nobody else holds
// it.
void Release(std::shared_ptr<void> remains) {
    if (App* app = App::Current()) app->Bury(std::move(remains));
}

} // namespace

// True means the component was attached, even if its Awake then destroyed it, so the caller checks
// IsDestroyed separately. On a template the component is just stored, with no hooks.
bool Lifecycle::Attach(GameObject& object, const std::shared_ptr<Component>& component) {
    if (object.destroyed_) {
        LogError("cannot add a component to the destroyed object \"{}\"", object.name_);
        return false;
    }
    component->owner_ = &object;
    object.components_.push_back(component);
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (!object.live_ || !behaviour) return true;
    // The aliasing constructor yields a Behaviour pointer that shares ownership with the
    // component, so the App's weak references expire together with it.
    if (App* app = App::Current()) app->RegisterBehaviour(std::shared_ptr<Behaviour>(component, behaviour));
    // Set before the call, so a behaviour that destroys itself immediately in Awake still gets its
    // OnDestroy.
    behaviour->awoken_ = true;
    Guard(*behaviour, "Awake", [&] { behaviour->Awake(); });
    if (!component->destroyed_) RefreshBehaviour(*behaviour);
    return true;
}

// Safe to repeat: a hook is sent just when the wanted state differs from enabledNotified_. A
// disabled behaviour on an object being activated has desired false and notified false, so it
// hears nothing.
void Lifecycle::RefreshBehaviour(Behaviour& b) {
    if (!b.awoken_ || b.destroyed_) return; // Awake comes first; destruction sends its own OnDisable
    const GameObject* go = b.owner_;
    const bool desired = go && go->live_ && go->activeInHierarchy_ && b.enabled_;
    if (desired == b.enabledNotified_) return;
    b.enabledNotified_ = desired;
    if (desired) {
        Guard(b, "OnEnable", [&] { b.OnEnable(); });
    } else {
        Guard(b, "OnDisable", [&] { b.OnDisable(); });
    }
}

void Lifecycle::RefreshActivation(GameObject& object) {
    const bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
    const bool active = object.activeSelf_ && parentActive && !object.destroyed_;
    // A child's state depends on its parent's, so an unchanged object ends the walk for its whole
    // subtree. For example, a child with activeSelf_ false stays inactive when its parent turns
    // active, and nothing below it is visited.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    auto keep = object.shared_from_this();
    if (object.live_) {
        // Snapshots: hooks may add or destroy components and children while we walk.
        auto components = object.components_;
        for (const auto& c : components) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (!b || c->destroyed_) continue;
            RefreshBehaviour(*b);
            // A deactivated object stops the routines of all its behaviours, enabled or not.
            if (!object.activeInHierarchy_) b->StopAllRoutines();
        }
    }
    auto children = object.children_;
    for (const auto& child : children) {
        // A hook may have moved the child elsewhere since the snapshot; its state then follows
        // another parent.
        if (child->parent_ == &object) RefreshActivation(*child);
    }
}

// Builds a detached copy, parents before children, without running hooks. Targets already
// destroyed are skipped, but those merely pending destruction are still copied.
std::shared_ptr<GameObject> Lifecycle::CopyTree(const GameObject& original, bool live) {
    auto copy = std::make_shared<GameObject>(GameObject::Private{}, original.name_, live);
    copy->activeSelf_ = original.activeSelf_;
    copy->activeInHierarchy_ = false; // set by the activation pass once attached
    copy->layer_ = original.layer_;
    const Transform& t = original.transform_;
    copy->transform_.SetLocal(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    for (const auto& component : original.components_) {
        if (component->destroyed_) continue;
        std::shared_ptr<Component> clone = component->Clone();
        // Accepting the original itself, or a clone that already has an owner, would leave one
        // component attached to two objects.
        if (!clone || clone == component || clone->owner_) {
            LogError("a component of \"{}\" returned no fresh copy from Clone; left out of the copy",
                     original.name_);
            continue;
        }
        clone->owner_ = copy.get();
        copy->components_.push_back(std::move(clone));
    }
    for (const auto& child : original.children_) {
        if (child->destroyed_) continue;
        auto childCopy = CopyTree(*child, live);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

GameObject* Lifecycle::Instantiate(const GameObject& original, GameObject* parent) {
    if (parent && parent->destroyed_) {
        LogError("cannot instantiate \"{}\" under the destroyed object \"{}\"", original.name_,
                 parent->name_);
        return nullptr;
    }
    // The parent decides, not the original: a copy under a template is a template and needs no
    // App, while a copy without a parent is live.
    const bool live = parent ? parent->live_ : true;
    App* app = App::Current();
    if (live && !app) {
        LogError("Instantiate(\"{}\") needs a running App", original.name_);
        return nullptr;
    }
    // The copy is complete before it is attached, so instantiating an object under itself cannot
    // make the walk copy its own output.
    std::shared_ptr<GameObject> copy = CopyTree(original, live);
    if (parent) {
        copy->parent_ = parent;
        parent->children_.push_back(copy);
    } else {
        Scene& scene = app->Scenes().ActiveScene();
        copy->scene_ = &scene;
        scene.roots_.push_back(copy);
    }
    copy->transform_.Invalidate(true);
    if (live) {
        Awaken(*copy);
    } else {
        RefreshActivation(*copy);
    }
    // A hook may have destroyed the copy; the local shared_ptr keeps the flag readable until here.
    return copy->destroyed_ ? nullptr : copy.get();
}

void Lifecycle::Awaken(GameObject& root) {
    auto keep = root.shared_from_this();
    std::vector<std::shared_ptr<GameObject>> objects;
    root.VisitSubtree(true, [&](GameObject& go) {
        objects.push_back(go.shared_from_this());
        return true;
    });
    App* app = App::Current();
    // Every Awake of the new tree first, so OnEnable hooks can rely on their siblings being created.
    for (const auto& go : objects) {
        if (go->destroyed_) continue;
        auto components = go->components_;
        for (const auto& c : components) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            // An earlier Awake may have added a component to an object later in the list. Attach
            // has already awoken that one, and awoken_ prevents a second Awake.
            if (!b || b->awoken_ || c->destroyed_ || c->owner_ != go.get()) continue;
            if (app) app->RegisterBehaviour(std::shared_ptr<Behaviour>(c, b));
            b->awoken_ = true;
            Guard(*b, "Awake", [&] { b->Awake(); });
        }
    }
    // Copied objects are marked inactive up to this point, so a component that an Awake adds to
    // one of them gets its OnEnable here, not in Attach.
    if (!root.destroyed_) RefreshActivation(root);
}

void Lifecycle::DestroyNow(GameObject& object) {
    if (object.destroyed_) return;
    auto keep = object.shared_from_this();
    // Set first, so a nested destroy returns at once and Attach refuses new components while the
    // hooks run.
    object.destroyed_ = true;
    object.activeInHierarchy_ = false;
    if (object.live_) {
        auto components = object.components_;
        // Two passes: each enabled behaviour gets OnDisable before the first OnDestroy runs. Owner
        // and parent links are still intact, so hooks can reach their siblings.
        for (const auto& c : components) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (b && b->enabledNotified_ && !c->destroyed_) {
                b->enabledNotified_ = false;
                Guard(*b, "OnDisable", [&] { b->OnDisable(); });
            }
        }
        for (const auto& c : components) {
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                b->StopAllRoutines();
                if (b->awoken_) Guard(*b, "OnDestroy", [&] { b->OnDestroy(); });
            }
        }
    }
    // Matters for templates, which skip the hook block above but must still report their
    // components as destroyed.
    for (const auto& c : object.components_)
        c->destroyed_ = true;
    // Children after the parent's hooks: a child added by those hooks goes too. New children under this
    // object are refused from here on, so the walk ends.
    auto children = object.children_;
    for (const auto& child : children)
        DestroyNow(*child);

    // Has to come before the links are cleared, since the container is found through the parent or
    // scene. A template root has none.
    if (auto* siblings = object.Siblings()) EraseShared(*siblings, &object);
    object.parent_ = nullptr;
    object.scene_ = nullptr;
    for (const auto& c : object.components_)
        c->owner_ = nullptr;
    object.components_.clear();
    object.children_.clear();
    Release(std::move(keep));
}

void Lifecycle::DestroyNow(Component& component) {
    if (component.destroyed_) return;
    auto keep = component.shared_from_this();
    // Set before OnDisable here, so IsDestroyed is already true in that hook; when a whole object
    // goes, it turns true just before OnDestroy.
    component.destroyed_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        if (b->enabledNotified_) {
            b->enabledNotified_ = false;
            Guard(*b, "OnDisable", [&] { b->OnDisable(); });
        }
        b->StopAllRoutines();
        if (b->awoken_) Guard(*b, "OnDestroy", [&] { b->OnDestroy(); });
    }
    if (GameObject* owner = component.owner_) EraseShared(owner->components_, &component);
    component.owner_ = nullptr;
    Release(std::move(keep));
}

// The pending flag keeps a second call from queueing the object twice. Templates, and objects
// without a running App, have no frame end to wait for and go immediately.
void Lifecycle::MarkForDestroy(GameObject& object) {
    if (object.destroyed_ || object.destroyPending_) return;
    App* app = App::Current();
    if (!object.live_ || !app) {
        DestroyNow(object);
        return;
    }
    object.destroyPending_ = true;
    app->QueueDestroy(object.shared_from_this());
}

void Lifecycle::MarkForDestroy(Component& component) {
    if (component.destroyed_ || component.destroyPending_) return;
    App* app = App::Current();
    const GameObject* owner = component.owner_;
    if (!owner || !owner->live_ || !app) {
        DestroyNow(component);
        return;
    }
    component.destroyPending_ = true;
    app->QueueDestroy(component.shared_from_this());
}

// A component held by another shared_ptr can outlive its object, so its back pointer is cleared to
// avoid dangling. No hooks run.
void Lifecycle::Orphan(GameObject& object) {
    for (const auto& c : object.components_) {
        if (c->owner_ == &object) c->owner_ = nullptr;
    }
}

bool Lifecycle::IsStarted(const Behaviour& b) {
    return b.started_;
}

void Lifecycle::RunStart(Behaviour& b) {
    // Set before the call, so a Start that throws still counts as started.
    b.started_ = true;
    Guard(b, "Start", [&] { b.Start(); });
}

// Like the wrappers below, checks neither activity nor destruction; choosing eligible behaviours
// is up to the caller.
void Lifecycle::RunFixedUpdate(Behaviour& b) {
    Guard(b, "FixedUpdate", [&] { b.FixedUpdate(); });
}

void Lifecycle::RunUpdate(Behaviour& b) {
    Guard(b, "Update", [&] { b.Update(); });
}

void Lifecycle::RunLateUpdate(Behaviour& b) {
    Guard(b, "LateUpdate", [&] { b.LateUpdate(); });
}

void Lifecycle::RunFocus(Behaviour& b, bool focused) {
    Guard(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(focused); });
}

void Lifecycle::RunQuit(Behaviour& b) {
    Guard(b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); });
}

// Unlike the hook wrappers, adds no Guard, so an exception leaving TickRoutines would reach the
// caller.
void Lifecycle::RunRoutines(Behaviour& b, const Time& time) {
    b.TickRoutines(time);
}

} // namespace engine
