/*
 * Switches between scenes by name and tears them down. LoadScene only stores the name;
 * ApplyPendingLoad later swaps in an empty scene, destroys the old roots, runs the registered
 * builder and then calls the listeners. A second, persistent scene is left out of that swap, and
 * DontDestroyOnLoad moves roots into it.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <exception>

namespace engine {
namespace {

// OnDestroy hooks may create new roots while a scene is torn down; give up after this many rounds.
constexpr int kTeardownRounds = 64;

void DestroyRoots(Scene& scene, std::vector<std::shared_ptr<GameObject>>& roots) {
    for (int round = 0; round < kTeardownRounds && !roots.empty(); ++round) {
        // The copy keeps the roots alive and the loop valid while DestroyNow detaches them from
        // the real list. A root added by a hook in round 1 is handled in round 2.
        auto snapshot = roots;
        for (const auto& root : snapshot)
            Lifecycle::DestroyNow(*root);
    }
    if (!roots.empty()) {
        LogError("scene \"{}\": objects keep being created while it is destroyed; {} left", scene.Name(),
                 roots.size());
    }
}

} // namespace

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("", false)),
      persistent_(std::make_unique<Scene>(std::string(kPersistentSceneName), true)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return builders_.find(std::string(name)) != builders_.end();
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!IsRegistered(name)) {
        LogError("scene not found: \"{}\"", name);
        return false;
    }
    pending_ = std::string(name);
    return true;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    if (object->IsTemplate()) {
        LogWarning("DontDestroyOnLoad ignored for the template \"{}\"", object->Name());
        return;
    }
    if (object->Parent()) {
        LogWarning("DontDestroyOnLoad works on root objects only; \"{}\" has a parent", object->Name());
        return;
    }
    Scene* from = object->scene_;
    // An object outside any scene has no list to leave, and one already persistent needs no move.
    if (!from || from == persistent_.get()) return;
    // Holds the object while it is in neither list; the erase could otherwise drop the last owner.
    auto self = object->shared_from_this();
    std::erase(from->roots_, self);
    persistent_->roots_.push_back(self);
    object->scene_ = persistent_.get();
}

std::uint64_t SceneManager::AddLoadedListener(LoadedListener listener) {
    // Ids count up from 1, so a removed listener's id does not pass to a later one.
    const std::uint64_t id = nextListenerId_++;
    loadedListeners_.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveLoadedListener(std::uint64_t id) {
    std::erase_if(loadedListeners_, [id](const auto& entry) { return entry.first == id; });
}

void SceneManager::ApplyPendingLoad() {
    if (!pending_) return;
    std::string name = std::move(*pending_);
    // Cleared before the load runs, so a LoadScene call from a hook, builder or listener stays
    // pending for the next ApplyPendingLoad.
    pending_.reset();
    ReplaceActiveScene(name);
}

void SceneManager::ReplaceActiveScene(const std::string& name) {
    // The new scene is active before the old one goes, so objects created by OnDestroy hooks land in it.
    std::unique_ptr<Scene> old = std::move(active_);
    active_ = std::make_unique<Scene>(name, false);
    DestroyRoots(*old, old->roots_);
    old.reset();
    ++loadCount_;
    LogInfo("scene loaded: \"{}\"", name);

    auto it = builders_.find(name);
    if (it != builders_.end() && it->second) {
        try {
            // If the builder throws, whatever it had built stays in the active scene, and the
            // listeners are still called.
            it->second(*active_);
        } catch (const std::exception& e) {
            LogError("building scene \"{}\" failed: {}", name, e.what());
        } catch (...) {
            LogError("building scene \"{}\" failed", name);
        }
    }
    // Because of the copy, a listener added during this pass first hears of the next load.
    auto listeners = loadedListeners_; // a listener may remove itself
    for (const auto& [id, listener] : listeners) {
        if (listener) listener(*active_);
    }
}

void SceneManager::DestroyAll() {
    // Drops a requested load, so teardown is not followed by building a new scene.
    pending_.reset();
    DestroyRoots(*active_, active_->roots_);
    DestroyRoots(*persistent_, persistent_->roots_);
}

} // namespace engine
