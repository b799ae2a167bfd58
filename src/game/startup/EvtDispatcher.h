#pragma once
// The game's global event bus: producers raise an event id with an array of
// boxed arguments and never hold references to their listeners.
//
// A listener is a method bound to an object (or a free function, or a callable
// with an explicit identity key). Two listeners are the same listener when they
// call the same method on the same object, so RemoveListener(evt, Bind(this, &X::F))
// finds what AddListener(evt, Bind(this, &X::F)) put in.
//
// Lifetimes: a listener may be bound to its owner's ListenerLife. Once that
// life has ended (the owner was destroyed, or called End) the listener is never
// called again and is dropped at the next dispatch. Owners without one must
// remove their listeners in their destructor (every model here does both).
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

// The lifetime of one owner's listeners: a member of the owner (model, panel,
// component), ending with it or earlier by End (a panel that closes, a player
// that detaches). A copy starts a life of its own, so a cloned panel's
// listeners never keep listening for the original, nor the other way round.
class ListenerLife {
public:
    ListenerLife() = default;
    ListenerLife(const ListenerLife&) {}
    ListenerLife& operator=(const ListenerLife&) { return *this; }

    // Listeners bound so far are never called again; those bound later live on.
    void End() { token_ = std::make_shared<char>(); }

private:
    friend class EvtListener;
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

class EvtListener {
public:
    using Fn = std::function<void(const EvtArgs&)>;

    // The null listener: dispatch logs "evt is NULL!!" for it and goes on.
    EvtListener() = default;

    // `method` on `target`, called until `life` ends.
    template <typename T>
    static EvtListener Bind(T* target, void (T::*method)(const EvtArgs&), const ListenerLife& life) {
        EvtListener l = Bind(target, method);
        l.guarded_ = true;
        l.life_ = life.token_;
        return l;
    }
    // `method` on `target` until it is removed: also the key RemoveListener looks for.
    template <typename T> static EvtListener Bind(T* target, void (T::*method)(const EvtArgs&)) {
        EvtListener l;
        l.target_ = target;
        l.type_ = &typeid(T);
        static_assert(sizeof(method) <= kMethodBytes, "member pointer larger than expected");
        std::memcpy(l.method_.data(), &method, sizeof(method));
        l.call_ = [target, method](const EvtArgs& args) { (target->*method)(args); };
        return l;
    }

    // A free function; its address is its identity.
    static EvtListener Function(void (*fn)(const EvtArgs&));

    // Any callable, identified by `key` (the same key means the same listener); with a `life`,
    // called until it ends.
    static EvtListener Callable(const void* key, Fn fn);
    static EvtListener Callable(const void* key, Fn fn, const ListenerLife& life);

    bool IsNull() const { return !call_; }
    // False once the life it was bound to (if any) has ended.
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
