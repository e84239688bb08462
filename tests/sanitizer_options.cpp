// Sanitizer options of the test binary, set by the binary itself so they hold however the tests are run.
extern "C" const char* __asan_default_options() { return "detect_leaks=1"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
