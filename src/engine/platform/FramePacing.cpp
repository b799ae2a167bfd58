#include "engine/platform/FramePacing.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <thread>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {
// Suspends the program (asyncify) until the browser's next animation frame. The page reads
// `Module.frames`: how many frames ran, when the first one ended (its loading screen, the time to
// the first frame) and how long each frame's work took (the first 20000, for measurements).
EM_ASYNC_JS(void, AwaitAnimationFrame, (), {
    const frames = Module.frames || (Module.frames = {count : 0, first : 0, resumed : 0, work : []});
    const now = performance.now();
    frames.count += 1;
    if (frames.count == 1) {
        frames.first = now;
        if (Module.onFirstFrame) Module.onFirstFrame();
    } else if (frames.work.length < 20000) {
        frames.work.push(now - frames.resumed);
    }
    await new Promise(resolve = > requestAnimationFrame(resolve));
    frames.resumed = performance.now();
});
} // namespace

void WaitForNextFrame(bool, FrameDeadline) {
    AwaitAnimationFrame();
}
#else
void WaitForNextFrame(bool paced, FrameDeadline deadline) {
    if (paced) std::this_thread::sleep_until(deadline);
}
#endif

} // namespace engine
