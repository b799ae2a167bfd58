#pragma once
// Something drawn in the world by the main camera: sprite renderers, world
// text and particles. Drawn in ascending sorting order, ties in the order
// they were enabled; only objects on layers in the camera's culling mask.
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Painter;

class WorldDrawable : public Behaviour {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    virtual void DrawWorld(Painter& painter, const Camera& camera) const = 0;

    // Enabled drawables on active objects, in drawing order.
    static std::vector<WorldDrawable*> InDrawOrder();

protected:
    WorldDrawable() = default;
    WorldDrawable(const WorldDrawable& other) : Behaviour(other), sortingOrder_(other.sortingOrder_) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    std::uint64_t sequence_ = 0;
};

} // namespace engine
