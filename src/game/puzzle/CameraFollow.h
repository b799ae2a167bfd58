#pragma once
// Follows a target at an offset: each fixed step (the physics step, so the
// follow is as quick on a slow phone as on a fast one) it moves half of the
// remaining way when smooth, or all of it. Not driven by the puzzle; a scene
// or prefab may carry it ("player" is a path to the target in the same prefab).
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/ServiceSlot.h"
#include "engine/core/Vec3.h"
#include "engine/resources/ObjectRef.h"

#include <functional>

namespace seatwise {

class CameraFollow : public engine::Cloneable<CameraFollow> {
public:
    static constexpr const char* kTypeName = "CameraFollow";
    static CameraFollow* Inst() { return engine::ServiceSlot<CameraFollow>::Get(); }

    CameraFollow() = default;
    // From a prefab: the target's path (may be empty), the offset and the two switches.
    CameraFollow(engine::ObjectRef playerPath, engine::Vec3 offset, bool smooth, bool isStop)
        : offset(offset), smooth(smooth), IsStop(isStop), playerPath_(std::move(playerPath)) {}
    CameraFollow(const CameraFollow& other)
        : engine::Cloneable<CameraFollow>(other), player(other.player), offset(other.offset),
          smooth(other.smooth), IsStop(other.IsStop), playerPath_(other.playerPath_) {}

    // Jumps to the target's position + offset.
    void ApplyOffect();
    engine::Vec3 GetOffset() const { return offset; }
    // Stops the routine it was running and starts this one.
    void StartIEnumerator(std::function<engine::Routine()> routine);

    engine::Ref<engine::GameObject> player;
    engine::Vec3 offset;
    bool smooth = true;
    bool IsStop = false;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override { engine::ServiceSlot<CameraFollow>::Release(this); }

private:
    engine::ObjectRef playerPath_;
    engine::RoutineHandle running_;
};

} // namespace seatwise
