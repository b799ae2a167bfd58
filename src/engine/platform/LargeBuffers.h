#pragma once
// Pixel buffers (frames, textures, decoded art) are megabytes each and come and
// go with screens. The C library's allocator raises the size it serves from
// the process's own heap each time such a buffer is freed, so later buffers
// land in a heap that is never given back and the resident memory only grows.
// Fixing that size keeps every large buffer a mapping of its own, returned to
// the system when it is freed.
namespace engine {

// Called once at program start, before anything large is allocated.
void ReturnLargeBuffersToTheSystem();

} // namespace engine
