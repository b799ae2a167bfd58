#pragma once
// The game's global event bus: producers raise an event id with an array of
// boxed arguments and never hold references to their listeners.
//
// A listener is a method bound to an object (or a free function, or a callable
// with an explicit identity key). Two listeners are the same listener when they
// call the same method on the same object, so RemoveListener(evt, Bind(this, &X::F))
// finds what AddListener(evt, Bind(this, &X::F)) put in.
//
// Lifetimes: a listener may carry a weak lifetime token of its object. Once the
// token has expired the listener is never called again and is dropped at the
// next dispatch. Objects without such a token must remove their listeners in
// their destructor (every model here does both).
#include "game/startup/Events.h"

#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace seatwise {

using EvtArgs = std::vector<std::any>;

class EvtListener {
public:
    using Fn = std::function<void(const EvtArgs&)>;

    // The null listener: dispatch logs "evt is NULL!!" for it and goes on.
    EvtListener() = default;

    // `method` on `target`. With `life`, the listener dies with the token.
    template <typename T>
    static EvtListener Bind(T* target, void (T::*method)(const EvtArgs&),
                            std::weak_ptr<const void> life = {}) {
        EvtListener l;
        l.target_ = target;
        l.type_ = &typeid(T);
        static_assert(sizeof(method) <= kMethodBytes, "member pointer larger than expected");
        std::memcpy(l.method_.data(), &method, sizeof(method));
        l.guarded_ = !life.expired();
        l.life_ = std::move(life);
        l.call_ = [target, method](const EvtArgs& args) { (target->*method)(args); };
        return l;
    }

    // A free function; its address is its identity.
    static EvtListener Function(void (*fn)(const EvtArgs&));

    // Any callable, identified by `key` (the same key means the same listener).
    static EvtListener Callable(const void* key, Fn fn, std::weak_ptr<const void> life = {});

    bool IsNull() const { return !call_; }
    // False once the lifetime token (if one was given) has expired.
    bool IsAlive() const { return !guarded_ || !life_.expired(); }
    void operator()(const EvtArgs& args) const { call_(args); }

    // Same method (or function, or key) on the same object; null equals null.
    bool operator==(const EvtListener& other) const;

private:
    static constexpr std::size_t kMethodBytes = 2 * sizeof(void*);

    const void* target_ = nullptr;
    const std::type_info* type_ = nullptr;
    std::array<unsigned char, kMethodBytes> method_{};
    Fn call_;
    std::weak_ptr<const void> life_;
    bool guarded_ = false;
};

class EvtDispatcher {
public:
    // Appends the listener (no duplicate check; the same listener may be there twice).
    static void AddListener(Events id, EvtListener listener);
    // Removes every copy of the listener; nothing when the event has no list.
    static void RemoveListener(Events id, const EvtListener& listener);
    // Drops the event's whole list.
    static void RemoveListener(Events id);
    static void RemoveAllListener();
    // True when the event has a list, even an empty one.
    static bool HasEvent(Events id);
    // Calls the listeners newest first over the live list; a failing listener
    // is logged and skipped, the caller never sees the failure.
    static void Trigger(Events id, const EvtArgs& args = {});

    // Number of entries in the event's list (0 without a list); for checks.
    static std::size_t ListenerCount(Events id);
};

} // namespace seatwise
