/*
 * Writes the way between two objects of one tree as steps up to their nearest common ancestor,
 * then names down to the target.
 */
#include "engine/ui/widgets/ObjectLink.h"

#include <vector>

namespace engine {

std::optional<std::string> RelativeObjectPath(const GameObject& from, const GameObject& to) {
    // The chain from `to` up to the nearest ancestor of `from`.
    std::vector<const GameObject*> down;
    const GameObject* common = nullptr;
    for (const GameObject* t = &to; t; t = t->Parent()) {
        if (t == &from || from.IsChildOf(*t)) {
            common = t;
            break;
        }
        down.push_back(t);
    }
    if (!common) return std::nullopt;
    std::string path;
    // From Root/A/B to Root/C this climbs twice and the result is "../../C".
    for (const GameObject* f = &from; f != common; f = f->Parent())
        path += path.empty() ? ".." : "/..";
    for (auto it = down.rbegin(); it != down.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->Name();
    }
    if (path.empty()) path = ".";
    // Names may repeat among siblings, so the path must prove it leads back here.
    if (ResolveObjectPath(from, path) != &to) return std::nullopt;
    return path;
}

} // namespace engine
