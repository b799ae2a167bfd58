#pragma once
// Weak handle to a GameObject or Component. Anything that keeps an object
// beyond the current call (routines, tweens, delayed actions, listeners)
// holds a Ref: it reads as null once the target is destroyed, so a destroyed
// object can never be called through it. The tree owns objects through
// std::shared_ptr; a Ref is a std::weak_ptr plus the destroyed check.
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // From a live object or component (a Ref to something not owned by the tree stays null).
    Ref(T* target) {
        if (!target) return;
        auto owner = target->weak_from_this().lock();
        if (owner) ptr_ = std::shared_ptr<T>(owner, target);
    }
    Ref(const std::shared_ptr<T>& target) : ptr_(target) {}
    // Up-casts: Ref<Behaviour> from Ref<MyPanel>.
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.Weak()) {}

    // The target, or null once it is destroyed. Valid for the current call.
    T* Get() const {
        auto locked = ptr_.lock();
        return locked && !locked->IsDestroyed() ? locked.get() : nullptr;
    }
    // The target kept alive for as long as the result is held (use around calls that may destroy it).
    std::shared_ptr<T> Lock() const {
        auto locked = ptr_.lock();
        return locked && !locked->IsDestroyed() ? locked : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }
    void Reset() { ptr_.reset(); }

    // Same target (both null counts as equal).
    template <typename U> bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    const std::weak_ptr<T>& Weak() const { return ptr_; }

private:
    std::weak_ptr<T> ptr_;
};

template <typename T> Ref<T> MakeRef(T* target) {
    return Ref<T>(target);
}

} // namespace engine
