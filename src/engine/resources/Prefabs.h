#pragma once
// JSON prefabs: files that describe a tree of objects with their components
// (format: docs/prefab-format.md). Load checks a file into its description;
// Instantiate builds a live copy of it. A malformed prefab never reaches the
// game: Load and Instantiate return null and log one error naming the file and
// the JSON pointer of the problem.
//
// Main thread only (it builds scene objects).
#include "engine/resources/Prefab.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class Prefabs {
public:
    // The checked description of the prefab at a resource path, cached by path.
    static std::shared_ptr<const Prefab> Load(std::string_view path);
    // A live copy as the last child of `parent` (null: a root of the active scene).
    // All Awake hooks of the copy run after the whole tree is built.
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    // The inert tree that instances are copied from (built on first use).
    static std::shared_ptr<const GameObject> Template(std::string_view path);

    // Forgets cached descriptions and templates (one / all), e.g. after the files changed.
    static void Unload(std::string_view path);
    static void ClearCache();
};

} // namespace engine
