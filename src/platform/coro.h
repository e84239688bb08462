#pragma once
// The one place that knows where the coroutine library lives: libstdc++ and newer libc++ ship <coroutine>,
// libc++ 13/14 still ship it as <experimental/coroutine>.
#if __has_include(<coroutine>) && !defined(YAMIKIN_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace coro
#else
#include <experimental/coroutine>
namespace coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace coro
#endif

// Handing over from one coroutine to another (await_suspend returning a handle) compiles to a tail call, which
// WebAssembly has only as an extension that many phones' browsers still lack; there the hand-over is a plain call.
#ifdef __EMSCRIPTEN__
#define YAMIKIN_CORO_TAIL_CALLS 0
#else
#define YAMIKIN_CORO_TAIL_CALLS 1
#endif
