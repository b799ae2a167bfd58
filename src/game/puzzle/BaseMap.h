#pragma once
// The root component of a map prefab ("Map/<MapName>"): the camera stored with
// the map by the authoring tool and the bounds of the room (every piece of
// art but the floor, every sign, every seat with its seated card). With the
// bounds the level camera is fitted to the room on the player's screen;
// without them CamSize 0 means "use the default level camera" and any other
// size is the camera to use as stored.
#include "engine/core/Cloneable.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace seatwise {

class BaseMap : public engine::Cloneable<BaseMap> {
public:
    static constexpr const char* kTypeName = "BaseMap";

    BaseMap() = default;
    BaseMap(engine::Vec3 camPos, float camSize) : CamPos(camPos), CamSize(camSize) {}
    BaseMap(engine::Vec3 camPos, float camSize, engine::Vec2 roomMin, engine::Vec2 roomMax)
        : CamPos(camPos), CamSize(camSize), RoomMin(roomMin), RoomMax(roomMax) {}

    // Called once by the level controller after the map is created.
    virtual void Init() {}
    // The map root's world position.
    engine::Vec3 Pos() const;

    // Whether the map carries the room's bounds.
    bool HasRoom() const { return RoomMax.x > RoomMin.x && RoomMax.y > RoomMin.y; }

    engine::Vec3 CamPos{0, 0, -20};
    float CamSize = 0;
    engine::Vec2 RoomMin, RoomMax; // world units; equal when the map has no bounds
};

} // namespace seatwise
