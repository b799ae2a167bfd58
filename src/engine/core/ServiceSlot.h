#pragma once
// The one place a named service of type T is reachable by type (T::Inst()).
// The service claims the slot when it starts and releases it when it goes; a
// later claim replaces an earlier one. For objects of the tree the slot holds a
// Ref, so a service that is destroyed (even before its release runs at the end
// of the frame) already reads as null; any other type is held by plain pointer
// and must release the slot before it dies.
#include "engine/core/Ref.h"

#include <concepts>

namespace engine {

template <typename T>
concept TreeObject = requires(T& t) {
    t.weak_from_this();
    { t.IsDestroyed() } -> std::convertible_to<bool>;
};

template <typename T> class ServiceSlot {
public:
    // The service, or nullptr when none holds the slot (or it was destroyed).
    static T* Get() {
        if constexpr (TreeObject<T>)
            return held_.Get();
        else
            return held_;
    }
    // `service` becomes the one reachable by type.
    static void Claim(T* service) { held_ = service; }
    // Empties the slot when `service` (or a destroyed service) holds it; another live claim stays.
    static void Release(const T* service) {
        T* current = Get();
        if (current == service || !current) held_ = nullptr;
    }

private:
    using Held = std::conditional_t<TreeObject<T>, Ref<T>, T*>;
    static inline Held held_{};
};

} // namespace engine
