#pragma once
// The root component of a map prefab ("Map/<MapName>"): the camera stored with
// the map by the authoring tool. Only CamSize is read at level start: 0 means
// "no camera stored, use the default level camera".
#include "engine/core/Cloneable.h"
#include "engine/core/Vec3.h"

namespace seatwise {

class BaseMap : public engine::Cloneable<BaseMap> {
public:
    static constexpr const char* kTypeName = "BaseMap";

    BaseMap() = default;
    BaseMap(engine::Vec3 camPos, float camSize) : CamPos(camPos), CamSize(camSize) {}

    // Called once by the level controller after the map is created.
    virtual void Init() {}
    // The map root's world position.
    engine::Vec3 Pos() const;

    engine::Vec3 CamPos{0, 0, -20};
    float CamSize = 0;
};

} // namespace seatwise
