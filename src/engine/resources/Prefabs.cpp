/*
 * Loads prefabs on demand and keeps, per path, the parsed description and a template tree built
 * from it. Load goes through LoadOrThrow, which parses the file and is called again for each
 * prefab nested in it; a PrefabError travels up to Load and is logged there once. Instantiate gets
 * the template, building it if needed, and copies it under the parent. The cache is one static
 * object without a lock.
 */
#include "engine/resources/Prefabs.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/JsonText.h"
#include "engine/resources/PrefabError.h"
#include "engine/resources/PrefabParser.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <vector>

namespace engine {
namespace {

struct CacheEntry {
    std::shared_ptr<const Prefab> prefab;
    std::shared_ptr<GameObject> templ; // null until first instantiated
};

// The transparent comparator lets Unload search by string_view. Keys are paths as the callers
// wrote them, so "UI/Item" and "UI/Item.json" take separate entries.
struct Cache {
    std::map<std::string, CacheEntry, std::less<>> entries;
    std::vector<std::string> loading; // paths being loaded, outermost first (cycle detection)
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// With A and B loading and A requested again, this gives "A -> B -> A".
std::string CycleText(const std::vector<std::string>& chain, const std::string& path) {
    std::string out;
    for (const std::string& p : chain)
        out += p + " -> ";
    return out + path;
}

// Throws PrefabError; `usedAt` is the nested reference for messages (empty at the top).
std::shared_ptr<const Prefab> LoadOrThrow(const std::string& path, const std::string& usedBy,
                                          const std::string& usedAt);

// A missing top-level prefab gives null, because LoadBytes has already logged it. A missing nested
// one throws, so the outer prefab fails as well and the message points at the place that uses it.
std::shared_ptr<const Prefab> ParseFile(const std::string& path, const std::string& usedBy,
                                        const std::string& usedAt) {
    auto& cache = TheCache();
    std::optional<std::string> file = Resources::Locate(path, ResourceKind::Json);
    auto bytes = Resources::LoadBytes(path, ResourceKind::Json); // logs a missing or refused path
    if (!bytes || !file) {
        if (usedBy.empty()) return nullptr;
        throw PrefabError(usedBy, usedAt, "nested prefab \"" + path + "\" cannot be loaded");
    }
    // Done before parsing, so a file with malformed JSON is also read afresh on the next try.
    // `bytes` keeps the data alive for the parse below.
    Resources::Unload(path); // the description is what stays cached
    nlohmann::json document;
    try {
        document = JsonText::Parse(*bytes);
    } catch (const nlohmann::json::parse_error& e) {
        // e.what() reads "[json.exception.parse_error.101] parse error at line 1, column 14: ...".
        std::string what = e.what();
        if (auto cut = what.find("] "); cut != std::string::npos) what = what.substr(cut + 2);
        throw PrefabError::Syntax(*file, "malformed JSON: " + what);
    }
    // Nested loads find this path in the list until the function exits. The guard also pops it
    // when parsing throws; a leftover path would make a later load of it look like a cycle.
    cache.loading.push_back(path);
    struct PopOnExit {
        std::vector<std::string>& stack;
        ~PopOnExit() { stack.pop_back(); }
    } pop{cache.loading};
    const std::string fileName = *file;
    // Binds this file's name to nested loads, so a missing or cyclic prefab is reported against
    // the file that refers to it.
    auto loadNested = [&](const std::string& nestedPath, const std::string& pointer) {
        return LoadOrThrow(nestedPath, fileName, pointer);
    };
    return std::make_shared<const Prefab>(PrefabParser::Parse(document, path, fileName, loadNested));
}

// The cache is asked first, then the loading list: a prefab enters the cache only once fully
// parsed, so a path found in the list is one that needs itself. Only nested paths are checked
// here, to blame the referring file; a refused top-level path is logged by LoadBytes.
std::shared_ptr<const Prefab> LoadOrThrow(const std::string& path, const std::string& usedBy,
                                          const std::string& usedAt) {
    auto& cache = TheCache();
    if (auto it = cache.entries.find(path); it != cache.entries.end()) return it->second.prefab;
    if (std::find(cache.loading.begin(), cache.loading.end(), path) != cache.loading.end())
        throw PrefabError(usedBy, usedAt, "prefab cycle: " + CycleText(cache.loading, path));
    if (!usedBy.empty()) {
        if (std::string why = Resources::CheckPath(path); !why.empty())
            throw PrefabError(usedBy, usedAt, why);
    }
    auto prefab = ParseFile(path, usedBy, usedAt);
    // A failure leaves no entry, so a later call tries the file again.
    if (prefab) cache.entries[path].prefab = prefab;
    return prefab;
}

// ---- building the template tree ----

void ApplyNode(GameObject& object, const PrefabNode& node) {
    object.SetActive(node.active);
    object.SetLayer(node.layer);
    object.GetTransform().SetLocal(Vec3(node.position[0], node.position[1], node.position[2]), node.rotation,
                                   Vec3(node.scale[0], node.scale[1], node.scale[2]));
    // The rect is applied through a registered handler; when none is registered it is skipped.
    if (node.rect) {
        if (auto apply = ComponentRegistry::RectHandler()) apply(object, *node.rect);
    }
}

void AddComponents(GameObject& object, const std::vector<PrefabComponent>& components) {
    for (const PrefabComponent& component : components)
        component.add(object, component.fields.get());
}

void BuildChildren(GameObject& object, const PrefabNode& node);

// Applies only the node's own values. For an instance the parser has already merged the nested
// root's values into them, so applying that root too would undo the overrides.
void BuildInto(GameObject& object, const PrefabNode& node) {
    ApplyNode(object, node);
    // An instance of another prefab: that prefab's content first, then this node's additions.
    if (node.nested) {
        AddComponents(object, node.nested->root.components);
        BuildChildren(object, node.nested->root);
    }
    AddComponents(object, node.components);
    BuildChildren(object, node);
}

void BuildChildren(GameObject& object, const PrefabNode& node) {
    for (const PrefabNode& child : node.children) {
        GameObject* made = GameObject::Create(child.name, &object);
        if (!made) throw PrefabError("", child.pointer, "cannot create object \"" + child.name + "\"");
        BuildInto(*made, child);
    }
}

std::shared_ptr<GameObject> BuildTemplate(const Prefab& prefab) {
    auto root = GameObject::CreateTemplate(prefab.root.name);
    BuildInto(*root, prefab.root);
    return root;
}

std::shared_ptr<GameObject> TemplateFor(std::string_view path) {
    auto prefab = Prefabs::Load(path);
    if (!prefab) return nullptr;
    // Load has just found or stored this entry. A std::map keeps the reference valid while other
    // entries are inserted.
    CacheEntry& entry = TheCache().entries[prefab->path];
    if (entry.templ) return entry.templ;
    // On failure `templ` stays null, so the next request builds again while the description
    // remains cached.
    try {
        entry.templ = BuildTemplate(*prefab);
    } catch (const std::exception& e) {
        // A component's add step failed: report it like a load error.
        LogError("prefab \"{}\" ({}) cannot be built: {}", prefab->path, prefab->file, e.what());
        return nullptr;
    }
    return entry.templ;
}

} // namespace

std::shared_ptr<const Prefab> Prefabs::Load(std::string_view path) {
    const std::string key(path);
    try {
        // The empty `usedBy` marks a top-level request.
        return LoadOrThrow(key, "", "");
    } catch (const PrefabError& e) {
        LogError("prefab \"{}\" not loaded: {}", key, e.what());
        return nullptr;
    }
}

std::shared_ptr<const GameObject> Prefabs::Template(std::string_view path) {
    return TemplateFor(path);
}

GameObject* Prefabs::Instantiate(std::string_view path, GameObject* parent) {
    // The parent is checked before the template is fetched, so a call that cannot succeed loads
    // nothing.
    if (!parent && !App::Current()) {
        LogError("prefab \"{}\" not instantiated: no parent and no running scene", path);
        return nullptr;
    }
    if (parent && (parent->IsTemplate() || parent->IsDestroyed())) {
        LogError("prefab \"{}\" not instantiated: parent \"{}\" is {}", path, parent->Name(),
                 parent->IsDestroyed() ? "destroyed" : "a template");
        return nullptr;
    }
    // This shared_ptr keeps the template alive during the copy even if its cache entry is dropped
    // meanwhile.
    auto templ = TemplateFor(path);
    if (!templ) return nullptr;
    return engine::Instantiate(*templ, parent);
}

// Removes only the entry with exactly this path. Prefabs that nest it hold the old description
// through their own shared_ptr, so they must be unloaded too before a changed file shows up in
// them.
void Prefabs::Unload(std::string_view path) {
    auto& entries = TheCache().entries;
    if (auto it = entries.find(path); it != entries.end()) entries.erase(it);
}

void Prefabs::ClearCache() {
    TheCache().entries.clear();
}

} // namespace engine
