#pragma once
// Draws lines between the points of neighbouring rows: the object's children
// are rows, a row's children are points, and each point has a child "Line"
// whose first child marks the line's far end. A line is an image of the
// `LineIcon` sprite, 8 wide, from the point to the marker. The lines lie on
// the interface plane: one turn about the view axis points each at its marker.
#include "engine/core/Cloneable.h"
#include "engine/core/Vec3.h"

#include <string>

namespace engine {
class GameObject;
}

namespace seatwise {

class DrawLineHelper : public engine::Cloneable<DrawLineHelper> {
public:
    static constexpr const char* kTypeName = "DrawLineHelper";
    static constexpr float kLineWidth = 8;

    DrawLineHelper() = default;
    DrawLineHelper(const DrawLineHelper& other)
        : engine::Cloneable<DrawLineHelper>(other), LineIcon(other.LineIcon) {}

    // Registers the prefab component (field "LineIcon").
    static void Register();

    // Moves `start`'s marker to `end` (world position) and draws a line from `start` to it.
    void Creat(engine::GameObject* start, engine::Vec3 end);
    // Connects each row to the next: point k to point k when both have as many points; every point
    // of the longer row to the first point of the other otherwise.
    void StartCreat();
    // Removes the lines under `start` at once (its marker stays).
    void Clean(engine::GameObject* start);
    void CleanAll();

    std::string LineIcon;
};

} // namespace seatwise
