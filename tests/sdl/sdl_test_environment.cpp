// What every SDL test runs under, set by the binary itself: SDL's dummy video and audio drivers (no display or sound
// card needed), sanitizer stack traces, what ThreadSanitizer cannot see inside SDL, and the leak suppressions for allocations that system libraries keep for the
// life of the process (font configuration, FreeType caches, SDL's per-thread error text, the dummy video driver).
// Only library frames are named, never the game's own.
#include <cstdlib>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libfreetype.so\n"
         "leak:libSDL2-2.0.so\n"
         "leak:libharfbuzz.so\n"
         "leak:libdbus-1.so\n";
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// Under ThreadSanitizer: SDL is built without it, so the spin lock that guards its shared pixel formats (one
// ARGB8888 format object for every surface of every thread) is invisible and each first read of a format made on
// another thread looks like a race.
// The longest history, so the SDL side of such a report keeps its stack and the suppression can match it.
extern "C" const char* __tsan_default_suppressions() { return "race:libSDL2-2.0.so\n"; }
extern "C" const char* __tsan_default_options() { return "history_size=7"; }

namespace {

struct DummyDrivers {
  DummyDrivers() {
    // Not overwritten: a developer may point a run at a real display or sound card.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
} const dummyDrivers;

}  // namespace
