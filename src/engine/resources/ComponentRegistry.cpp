/*
 * Holds a process-wide table from type name to a pair of functions, and uses it to turn one JSON
 * component into a PrefabComponent. Read looks up the entry, runs its read function to get
 * type-erased fields, and stores them beside a copy of the add function for later use. The table
 * and the rect handler share one mutex, which is released before the read function runs.
 */
#include "engine/resources/ComponentRegistry.h"

#include "engine/resources/PrefabError.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct ComponentType {
    ComponentRegistry::ReadFn read;
    ComponentRegistry::AddFn add;
};

struct Registry {
    std::mutex mutex;
    std::map<std::string, ComponentType, std::less<>> entries;
    ComponentRegistry::RectFn rect;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Returns a copy, so the entry stays usable once the lock is released, even if the type is
// unregistered meanwhile. A read function can also call the registry without deadlocking on the
// mutex.
std::optional<ComponentType> FindEntry(const std::string& type) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.entries.find(type);
    if (it == r.entries.end()) return std::nullopt;
    return it->second;
}

} // namespace

void ComponentRegistry::RegisterErased(const std::string& type, ReadFn read, AddFn add) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.entries[type] = ComponentType{std::move(read), std::move(add)};
}

bool ComponentRegistry::Unregister(const std::string& type) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.entries.erase(type) > 0;
}

void ComponentRegistry::SetRectHandler(RectFn apply) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.rect = std::move(apply);
}

ComponentRegistry::RectFn ComponentRegistry::RectHandler() {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.rect;
}

bool ComponentRegistry::Has(const std::string& type) {
    return FindEntry(type).has_value();
}

std::vector<std::string> ComponentRegistry::Types() {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> out;
    for (const auto& [name, entry] : r.entries)
        out.push_back(name);
    return out;
}

PrefabComponent ComponentRegistry::Read(const nlohmann::json& component, const std::string& file,
                                        const std::string& pointer) {
    FieldReader reader(component, file, pointer);
    PrefabComponent out;
    out.type = reader.String("type");
    out.pointer = pointer;
    std::optional<ComponentType> entry = FindEntry(out.type);
    if (!entry) reader.Fail("type", "unknown component type \"" + out.type + "\"");

    // This second reader collects references into out.refs. It has not read "type" itself, which
    // is why CheckAllRead is told to ignore that name.
    FieldReader fields(component, file, pointer, &out.refs);
    try {
        out.fields = entry->read(fields);
    } catch (const PrefabError&) {
        // Rethrown unchanged to keep its pointer to the exact field; the handler below knows only
        // the component's pointer.
        throw;
    } catch (const std::exception& e) {
        // A reader that used the raw JSON directly (Raw(...).get<T>()) fails this way.
        throw PrefabError(file, pointer, std::string("component \"") + out.type + "\": " + e.what());
    }
    fields.CheckAllRead({"type"});
    out.add = entry->add;
    return out;
}

} // namespace engine
