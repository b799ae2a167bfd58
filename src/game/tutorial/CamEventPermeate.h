#pragma once
// The camera's part in a tutorial: it moves the camera object (MoveTo) and
// catches the tap of a tap step on a world object. A finger that goes down
// and up without swiping, over a collider of the target (or of an object
// inside it), runs the callback once.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/ui/events/CallbackList.h"

#include <functional>

namespace engine {
struct Gesture;
}

namespace seatwise {

class CamEventPermeate : public engine::Cloneable<CamEventPermeate> {
public:
    static constexpr const char* kTypeName = "CamEventPermeate";
    // Finger movement (pixels) below which a touch is a tap.
    static constexpr float kTapSlop = 24.0f;

    // The catcher on the main camera's object (added when missing); null without a main camera.
    static CamEventPermeate* AttachToMainCamera();
    static CamEventPermeate* OnMainCamera();

    void SetTarget(engine::GameObject* object, std::function<void()> callback);
    // Moves its object to `position` over 1 s, then runs `callback`.
    void MoveTo(engine::Vec3 position, std::function<void()> callback);

    engine::Ref<engine::GameObject> target;
    std::function<void()> ClickCB;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnTouchUp(const engine::Gesture& gesture);
    engine::ListenerId touchUp_ = 0;
};

} // namespace seatwise
