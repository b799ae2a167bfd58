#pragma once
// The neutral description of a prefab: what Prefabs::Load makes of a prefab
// file after checking it. Plain values, shared read-only by every instance.
#include "engine/resources/ObjectRef.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Layout fields of an object that lives on a UI canvas.
struct PrefabRect {
    std::array<float, 2> anchorMin{0.5f, 0.5f};
    std::array<float, 2> anchorMax{0.5f, 0.5f};
    std::array<float, 2> pivot{0.5f, 0.5f};
    std::array<float, 2> anchoredPosition{0, 0};
    std::array<float, 2> sizeDelta{100, 100};
};

struct PrefabComponent {
    std::string type;
    std::string pointer;                // where it is written, for messages
    std::shared_ptr<const void> fields; // what the type's reader made of its JSON
    std::vector<ObjectRef> refs;        // every reference the reader read
    // Adds the component to an object and applies `fields` (from the registry).
    std::function<void(GameObject&, const void*)> add;
};

struct Prefab;

struct PrefabNode {
    std::string name;
    std::string pointer; // "" for the root
    bool active = true;
    int layer = 0;
    std::array<float, 3> position{0, 0, 0};
    float rotation = 0; // degrees about the view axis, counter-clockwise
    std::array<float, 3> scale{1, 1, 1};
    std::optional<PrefabRect> rect;
    std::vector<PrefabComponent> components;
    std::vector<PrefabNode> children;
    // Set when this object is an instance of another prefab ("prefab": "UI/Item"):
    // that prefab's root, renamed, placed and switched by this node, with this
    // node's components and children added after its own.
    std::string prefabPath;
    std::shared_ptr<const Prefab> nested;
};

struct Prefab {
    std::string path; // the resource path it was loaded from
    std::string file; // the file, for messages ("UI/MainPanel.json")
    PrefabNode root;
};

} // namespace engine
