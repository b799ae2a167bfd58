#pragma once
// The scene tree's lifecycle rules in one place: attaching components,
// activation changes, creation of instantiated trees and destruction. Used
// by GameObject, Behaviour, SceneManager and App; not by game code.
#include <memory>

namespace engine {

class App;
class Behaviour;
class Component;
class GameObject;

class Lifecycle {
public:
    // Attaches and, on a live object, runs Awake then OnEnable (if active and enabled).
    static bool Attach(GameObject& object, const std::shared_ptr<Component>& component);
    // Recomputes IsActiveInHierarchy below `object` and sends OnEnable/OnDisable where it changed.
    static void RefreshActivation(GameObject& object);
    // Sends OnEnable/OnDisable when the behaviour's active-and-enabled state differs from what it was told.
    static void RefreshBehaviour(Behaviour& behaviour);
    // Makes a detached copy of a tree (no hooks run).
    static std::shared_ptr<GameObject> CopyTree(const GameObject& original, bool live);
    // Copies, attaches under `parent` (or the active scene) and awakens the copy.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent);
    // Runs Awake on every component of a freshly attached live tree, then the OnEnable pass.
    static void Awaken(GameObject& root);
    // Destroys now: OnDisable, OnDestroy, routines stopped, detached from the tree.
    static void DestroyNow(GameObject& object);
    static void DestroyNow(Component& component);
    // Marks for the end of the frame (queued on the App).
    static void MarkForDestroy(GameObject& object);
    static void MarkForDestroy(Component& component);
    // Clears the owner of every component of an object being freed (a held component then reads
    // GetGameObject() == null instead of dangling).
    static void Orphan(GameObject& object);
    // Flags for the hook walks.
    static bool IsStarted(const Behaviour& b);
    static void RunStart(Behaviour& b);
    static void RunFixedUpdate(Behaviour& b);
    static void RunUpdate(Behaviour& b);
    static void RunLateUpdate(Behaviour& b);
    static void RunFocus(Behaviour& b, bool focused);
    static void RunQuit(Behaviour& b);
    static void RunRoutines(Behaviour& b, const class Time& time);
};

} // namespace engine
