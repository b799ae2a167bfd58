#pragma once
// A list of listeners called in the order they were added. Adding or removing
// listeners while it is being invoked is safe: a listener removed during an
// invocation is not called after its removal, one added during it is first
// called by the next invocation. A listener may carry an owner (a Ref): once
// the owner is destroyed the listener is dropped, so a destroyed panel is
// never called through a button it forgot to unwire.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <typename... Args> class CallbackList {
public:
    using Fn = std::function<void(Args...)>;

    CallbackList() = default;
    // Copies (Instantiate) start without listeners: listeners belong to the code that added them.
    CallbackList(const CallbackList&) {}
    CallbackList& operator=(const CallbackList&) { return *this; }

    // Returns an id for RemoveListener; an empty function is refused (0).
    ListenerId AddListener(Fn fn, Ref<Component> owner = nullptr) {
        if (!fn) return 0;
        auto entry = std::make_shared<Entry>();
        entry->id = ++nextId_;
        entry->fn = std::move(fn);
        entry->owned = owner.Weak().lock() != nullptr;
        entry->owner = std::move(owner);
        entries_.push_back(std::move(entry));
        return entries_.back()->id;
    }
    // False when the id is not (or no longer) listening.
    bool RemoveListener(ListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    void RemoveAllListeners() {
        for (auto& e : entries_)
            e->removed = true;
        entries_.clear();
    }
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const auto& e : entries_)
            n += e->Alive() ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        // A snapshot: the entries stay alive (with their functions) even if removed meanwhile.
        const auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e->removed) continue;
            if (!e->Alive()) {
                RemoveListener(e->id);
                continue;
            }
            e->fn(args...);
        }
    }

private:
    struct Entry {
        ListenerId id = 0;
        Fn fn;
        Ref<Component> owner;
        bool owned = false;
        bool removed = false;
        bool Alive() const { return !removed && (!owned || owner.Get() != nullptr); }
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId nextId_ = 0;
};

} // namespace engine
