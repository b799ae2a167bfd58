#pragma once
// Maps a component type name used in prefabs ("Image", "Button") to the code
// that reads its fields and adds it to an object. Reading happens when the
// prefab is loaded (so a wrong field is reported then, with its JSON pointer);
// adding happens at each instantiation, from the values read once.
//
//     ComponentRegistry::Register<ImageFields>("Image",
//         [](FieldReader& r) { return ImageFields{r.String("sprite"), r.Color("color", kWhite)}; },
//         [](GameObject& object, const ImageFields& f) { object.AddComponent<Image>(f); });
//
// The add step runs on the inert template tree of the prefab, which every
// instance is cloned from; so a component keeps references to other objects
// as ObjectRef paths and resolves them from its own object when created.
//
// Registration is process-wide and meant for start-up, on the main thread.
#include "engine/resources/FieldReader.h"
#include "engine/resources/Prefab.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ComponentRegistry {
public:
    using ReadFn = std::function<std::shared_ptr<const void>(FieldReader&)>;
    using AddFn = std::function<void(GameObject&, const void*)>;

    template <typename Fields>
    static void Register(const std::string& type, std::function<Fields(FieldReader&)> read,
                         std::function<void(GameObject&, const Fields&)> add) {
        RegisterErased(
            type,
            [read = std::move(read)](FieldReader& r) -> std::shared_ptr<const void> {
                return std::make_shared<const Fields>(read(r));
            },
            [add = std::move(add)](GameObject& object, const void* fields) {
                add(object, *static_cast<const Fields*>(fields));
            });
    }
    // Replaces an earlier registration of the same name.
    static void RegisterErased(const std::string& type, ReadFn read, AddFn add);
    static bool Unregister(const std::string& type);
    static bool Has(const std::string& type);
    static std::vector<std::string> Types(); // sorted

    // Reads one component object ({"type": ..., fields}) into a description.
    // Throws PrefabError for an unknown type or a bad field.
    // The code that applies a node's "rect" (UI layout) fields; set by the UI
    // layer. Without one, rect fields are checked but not applied.
    using RectFn = std::function<void(GameObject&, const PrefabRect&)>;
    static void SetRectHandler(RectFn apply);
    static RectFn RectHandler();

    static PrefabComponent Read(const nlohmann::json& component, const std::string& file,
                                const std::string& pointer);
};

} // namespace engine
