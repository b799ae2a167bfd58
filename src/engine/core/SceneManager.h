#pragma once
// Scenes by name. The game registers a builder per scene name; LoadScene
// (single mode) takes effect at the end of the current frame: the old
// scene's objects are destroyed (OnDisable/OnDestroy), a new empty scene
// becomes active and the builder fills it. Objects moved to the persistent
// root with DontDestroyOnLoad survive every load.
#include "engine/core/Scene.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

class SceneManager {
public:
    // Fills a freshly created scene (it is already the active scene, so new roots land in it).
    using Builder = std::function<void(Scene&)>;
    // Called after a load has run its builder, with the new active scene.
    using LoadedListener = std::function<void(Scene&)>;

    static constexpr std::string_view kPersistentSceneName = "DontDestroyOnLoad";

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Registers (or replaces) the builder for a scene name.
    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    // Requests a single-mode load at the end of the current frame (the last request of a frame wins).
    // An unregistered name logs an error and changes nothing; returns whether the request was taken.
    bool LoadScene(std::string_view name);
    // The load requested for the end of this frame, if any.
    const std::optional<std::string>& PendingLoad() const { return pending_; }

    Scene& ActiveScene() { return *active_; }
    const Scene& ActiveScene() const { return *active_; }
    Scene& PersistentScene() { return *persistent_; }
    // How many loads have completed (tests, diagnostics).
    std::uint64_t LoadCount() const { return loadCount_; }

    // Moves a live root object with its subtree to the persistent root. A child object is refused with a
    // warning (only whole root trees can survive a load).
    void DontDestroyOnLoad(GameObject* object);

    std::uint64_t AddLoadedListener(LoadedListener listener);
    void RemoveLoadedListener(std::uint64_t id);

    // The first component of type T on a live object in the active or persistent scene, or null.
    template <typename T> T* FindObjectOfType(bool includeInactive = false) const;

    // The App calls these: run a pending load now; tear everything down at shutdown.
    void ApplyPendingLoad();
    void DestroyAll();

private:
    void ReplaceActiveScene(const std::string& name);

    std::unordered_map<std::string, Builder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<std::string> pending_;
    std::uint64_t loadCount_ = 0;
    std::vector<std::pair<std::uint64_t, LoadedListener>> loadedListeners_;
    std::uint64_t nextListenerId_ = 1;
};

} // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <typename T> T* SceneManager::FindObjectOfType(bool includeInactive) const {
    for (const Scene* scene : {active_.get(), persistent_.get()}) {
        for (GameObject* root : scene->GetRootObjects()) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
    }
    return nullptr;
}

} // namespace engine
