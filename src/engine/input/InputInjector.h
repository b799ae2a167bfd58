#pragma once
// Scripted pointer input for tests and the game's harness. Each step becomes
// the SDL event a real mouse or touch screen would send, fed to the same
// PointerInput the event loop feeds, at the start of a later frame. Steps are
// queued one frame apart unless said otherwise, so after `Tap(p)` two frames
// deliver the press and the release.
//
//   injector.Press({540, 2000});            // next frame: finger down
//   injector.Hold(60);                      // one second of frames with nothing new
//   injector.DragTo({540, 1500}, 10);       // ten moves, one per frame
//   injector.Release();                     // finger up
//   app.RunFrames(injector.FramesQueued());
#include "engine/core/Vec2.h"
#include "engine/input/PointerAction.h"

#include <deque>
#include <vector>

namespace engine {

class PointerInput;

class InputInjector {
public:
    explicit InputInjector(PointerInput& pointers) : pointers_(pointers) {}

    // Mouse (the default) or touch events for the following steps.
    void UseTouch(bool touch) { touch_ = touch; }

    void Press(Vec2 position);
    // `frames` frames without a new event (the finger stays where it is).
    void Hold(int frames);
    void MoveTo(Vec2 position);
    // Moves in `steps` equal steps, one per frame, from the current position.
    void DragTo(Vec2 position, int steps);
    void Release();
    // Press and release one frame apart.
    void Tap(Vec2 position);
    // Press at the first point, move through the others (`stepsPerSegment` moves each), release.
    void Drag(const std::vector<Vec2>& path, int stepsPerSegment = 4);
    // A mouse move without a button (hover).
    void Hover(Vec2 position);

    // Frames needed to deliver everything queued.
    int FramesQueued() const { return static_cast<int>(frames_.size()); }
    bool Empty() const { return frames_.empty(); }
    // Releases the events of the current frame into PointerInput (InputSystem does this each frame).
    void DeliverFrame();

private:
    struct Step {
        PointerKind kind;
        Vec2 position;
        bool pressed;
        bool touch;
    };
    void Queue(Step step);
    void Send(const Step& step);

    PointerInput& pointers_;
    bool touch_ = false;
    bool pressed_ = false;
    Vec2 position_;
    std::deque<std::vector<Step>> frames_;
};

} // namespace engine
