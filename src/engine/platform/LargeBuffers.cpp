#include "engine/platform/LargeBuffers.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void ReturnLargeBuffersToTheSystem() {
#if defined(__GLIBC__)
    // 128 KiB, the allocator's own starting value; set, it no longer moves (nor does the trim size).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

} // namespace engine
