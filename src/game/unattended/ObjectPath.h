#pragma once
// Objects of the running game named by a path, the way a script or a tester
// points at them: the first word names an open panel by its type name
// ("MainPanel"), an overlay under the interface root ("HouseAdvert"), the
// level's map ("Map") or a root object of the scene; the
// rest are child names, as GameObject::Find takes them. A child word may end
// in [k] to take the k-th child of that name (from 0), for lists whose rows
// share a name:
//
//   MainPanel/Root/Middle/Start
//   GamePanel/Root/Persons/Viewport/Content/PersonItem[2]
//   Map/Seats/Seat_7
#include "engine/core/Vec2.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace seatwise {

struct FoundObject {
    engine::GameObject* object = nullptr;
    std::string error; // why nothing was found, naming the part of the path that failed
};

FoundObject FindObjectByPath(std::string_view path);

// Where a finger touches the object: the centre of an interface object's rectangle, or the screen point
// of a scene object's position under the level camera.
engine::Vec2 ScreenPointOf(const engine::GameObject& object);
// Whether the object lives in the interface (has a rectangle) rather than on the map.
bool IsInterfaceObject(const engine::GameObject& object);

} // namespace seatwise
