#pragma once
// One loaded scene: a name and its root objects in order. The SceneManager
// owns the scenes; a scene owns its roots, the roots own their subtrees.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // The root that survives scene loads (objects marked with DontDestroyOnLoad).
    bool IsPersistent() const { return persistent_; }
    std::size_t RootCount() const { return roots_.size(); }
    // Null when out of range.
    GameObject* GetRoot(std::size_t index) const;
    std::vector<GameObject*> GetRootObjects() const;
    // The first root with this name, or null.
    GameObject* FindRoot(std::string_view name) const;

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class SceneManager;
    std::string name_;
    bool persistent_;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

} // namespace engine
