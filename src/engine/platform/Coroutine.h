#pragma once
// The coroutine library names the routines use, and how one routine hands
// over to another. The web build's standard library still has the names only
// under std::experimental (its compiler supports C++20 coroutines through
// them); everywhere else they are std's.
//
// Handing over: an await_suspend that returns `Transfer` and ends with
// `return TransferTo(next)`. Normally that is symmetric transfer (the handle
// is returned and resumed as a tail call, so chains of awaits do not grow the
// stack). The web build's frame loop suspends the whole program between frames
// (asyncify), which cannot cross tail calls: there the next routine is resumed
// in place, a nested call, and await_suspend returns nothing.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
} // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace engine::coro
#endif

namespace engine::coro {
#ifdef __EMSCRIPTEN__
using Transfer = void;
inline void TransferTo(coroutine_handle<> next) noexcept {
    next.resume();
}
#else
using Transfer = coroutine_handle<>;
inline coroutine_handle<> TransferTo(coroutine_handle<> next) noexcept {
    return next;
}
#endif
} // namespace engine::coro
