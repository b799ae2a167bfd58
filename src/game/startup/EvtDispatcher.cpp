#include "game/startup/EvtDispatcher.h"

#include "engine/platform/Log.h"

#include <exception>
#include <map>

namespace seatwise {
namespace {

// Created empty on first use and kept for the whole process.
std::map<Events, std::vector<EvtListener>>& Evts() {
    static std::map<Events, std::vector<EvtListener>> evts;
    return evts;
}

std::vector<EvtListener>* Find(Events id) {
    auto it = Evts().find(id);
    return it == Evts().end() ? nullptr : &it->second;
}

} // namespace

EvtListener EvtListener::Function(void (*fn)(const EvtArgs&)) {
    EvtListener l;
    if (!fn) return l;
    l.type_ = &typeid(fn);
    static_assert(sizeof(fn) <= kMethodBytes);
    std::memcpy(l.method_.data(), &fn, sizeof(fn));
    l.call_ = fn;
    return l;
}

EvtListener EvtListener::Callable(const void* key, Fn fn) {
    EvtListener l;
    if (!fn) return l;
    l.target_ = key;
    l.type_ = &typeid(void);
    l.call_ = std::move(fn);
    return l;
}

EvtListener EvtListener::Callable(const void* key, Fn fn, const ListenerLife& life) {
    EvtListener l = Callable(key, std::move(fn));
    if (l.IsNull()) return l;
    l.guarded_ = true;
    l.life_ = life.token_;
    return l;
}

bool EvtListener::operator==(const EvtListener& other) const {
    if (IsNull() || other.IsNull()) return IsNull() == other.IsNull();
    return target_ == other.target_ && *type_ == *other.type_ && method_ == other.method_;
}

void EvtDispatcher::AddListener(Events id, EvtListener listener) {
    Evts()[id].push_back(std::move(listener));
}

void EvtDispatcher::RemoveListener(Events id, const EvtListener& listener) {
    std::vector<EvtListener>* list = Find(id);
    if (!list) return;
    for (std::size_t i = list->size(); i-- > 0;) {
        if (i >= list->size() || !((*list)[i] == listener)) continue;
        // Remove the first equal entry: with duplicates this walks them all out.
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (*it == listener) {
                list->erase(it);
                break;
            }
        }
    }
}

void EvtDispatcher::RemoveListener(Events id) {
    Evts().erase(id);
}

void EvtDispatcher::RemoveAllListener() {
    Evts().clear();
}

bool EvtDispatcher::HasEvent(Events id) {
    return Find(id) != nullptr;
}

std::size_t EvtDispatcher::ListenerCount(Events id) {
    const std::vector<EvtListener>* list = Find(id);
    return list ? list->size() : 0;
}

void EvtDispatcher::Trigger(Events id, const EvtArgs& args) {
    std::vector<EvtListener>* list = Find(id);
    if (!list) return;
    for (std::size_t i = list->size(); i-- > 0;) {
        // Read the list afresh: listeners may add, remove or drop lists while we walk.
        list = Find(id);
        if (!list) return;
        if (i >= list->size()) {
            // Entries were removed above us; continue from the new end.
            if (list->empty()) return;
            i = list->size();
            continue;
        }
        if ((*list)[i].IsNull()) {
            engine::LogError("evt is NULL!!");
            continue;
        }
        if (!(*list)[i].IsAlive()) {
            // Its object is gone: never call it, and forget it.
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A copy, so a listener that removes itself is not destroyed while it runs.
        const EvtListener listener = (*list)[i];
        try {
            listener(args);
        } catch (const std::exception& e) {
            engine::LogError("Event is Trigger:{}:{}", EventName(id), e.what());
        } catch (...) {
            engine::LogError("Event is Trigger:{}:{}", EventName(id), "unknown error");
        }
    }
}

} // namespace seatwise
