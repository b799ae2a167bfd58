#pragma once
// Registers a prefab component type that has no fields, under T::kTypeName.
#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"

namespace seatwise {

template <typename T> void RegisterPlain() {
    struct None {};
    engine::ComponentRegistry::Register<None>(
        T::kTypeName, [](engine::FieldReader&) { return None{}; },
        [](engine::GameObject& o, const None&) { o.AddComponent<T>(); });
}

} // namespace seatwise
