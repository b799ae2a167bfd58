/*
 * Walks a slash-separated path from one object to another, one segment at a time; ".." steps to
 * the parent and "." stays put.
 */
#include "engine/resources/ObjectRef.h"

namespace engine {

GameObject* ResolveObjectPath(const GameObject& from, std::string_view path) {
    if (path.empty()) return nullptr;
    const GameObject* at = &from;
    std::size_t start = 0;
    // The "<=" lets a trailing slash yield one last empty segment, so "a/" gives null, while "a"
    // ends the loop.
    while (at && start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        start = end + 1;
        if (segment == ".") continue;
        if (segment.empty()) return nullptr;
        at = segment == ".." ? at->Parent() : at->Find(segment);
    }
    return const_cast<GameObject*>(at);
}

GameObject* ObjectRef::Resolve(const GameObject& from) const {
    return ResolveObjectPath(from, path);
}

} // namespace engine
