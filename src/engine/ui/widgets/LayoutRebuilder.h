#pragma once
// Runs the layout of a subtree: for x, then for y (so heights may depend on
// widths), the groups compute their sizes bottom-up, then fitters and groups
// size and place top-down. Layout roots (a group or fitter whose parent has
// none) rebuild themselves every frame after the updates; call the immediate
// rebuild when code needs the result in the same frame (e.g. to scroll to a
// card just added to a list).
namespace engine {

class GameObject;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(GameObject& root);
    // Rebuilds the layout root that `object` belongs to (itself or the topmost layout controller above it).
    static void RebuildLayoutRoot(GameObject& object);
    // Has an active layout controller (group or fitter), and its parent has none.
    static bool IsLayoutRoot(const GameObject& object);
    static bool HasLayoutController(const GameObject& object);
};

} // namespace engine
