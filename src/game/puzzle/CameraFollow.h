#pragma once
// Follows a target at an offset, halving the remaining distance each frame
// when smooth. Not driven by the puzzle.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/ServiceSlot.h"
#include "engine/core/Vec3.h"

#include <functional>

namespace seatwise {

class CameraFollow : public engine::Cloneable<CameraFollow> {
public:
    static CameraFollow* Inst() { return engine::ServiceSlot<CameraFollow>::Get(); }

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
    void Awake() override { engine::ServiceSlot<CameraFollow>::Claim(this); }
    void Update() override;

private:
    engine::RoutineHandle running_;
};

} // namespace seatwise
