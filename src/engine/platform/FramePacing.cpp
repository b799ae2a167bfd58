#include "engine/platform/FramePacing.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <thread>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {
// Suspends the program (asyncify) until the browser's next animation frame. The page reads the
// count and the time of the frames (its loading screen, its measurements).
EM_ASYNC_JS(void, AwaitAnimationFrame, (), {
    const frames = Module.frames || (Module.frames = {count : 0, first : 0, last : 0});
    frames.count += 1;
    frames.last = performance.now();
    if (frames.count == 1) {
        frames.first = frames.last;
        if (Module.onFirstFrame) Module.onFirstFrame();
    }
    await new Promise(resolve => requestAnimationFrame(resolve));
});
} // namespace

void WaitForNextFrame(bool, FrameDeadline) { AwaitAnimationFrame(); }
#else
void WaitForNextFrame(bool paced, FrameDeadline deadline) {
    if (paced) std::this_thread::sleep_until(deadline);
}
#endif

} // namespace engine
