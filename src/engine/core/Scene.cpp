/*
 * Looks up a scene's root objects by index or name, giving null on a miss.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

GameObject* Scene::GetRoot(std::size_t index) const {
    return index < roots_.size() ? roots_[index].get() : nullptr;
}

// Returns a copy, so the scene's list may change while a caller walks it; the raw pointers keep
// nothing alive.
std::vector<GameObject*> Scene::GetRootObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_)
        roots.push_back(root.get());
    return roots;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : roots_) {
        if (root->Name() == name) return root.get();
    }
    return nullptr;
}

} // namespace engine
