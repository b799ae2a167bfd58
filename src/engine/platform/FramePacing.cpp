#include "engine/platform/FramePacing.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <thread>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {
// Suspends the program (asyncify) until the browser's next animation frame.
EM_ASYNC_JS(void, AwaitAnimationFrame, (), { await new Promise(resolve => requestAnimationFrame(resolve)); });
} // namespace

void WaitForNextFrame(bool, FrameDeadline) { AwaitAnimationFrame(); }
#else
void WaitForNextFrame(bool paced, FrameDeadline deadline) {
    if (paced) std::this_thread::sleep_until(deadline);
}
#endif

} // namespace engine
