# The web build (emcmake cmake): the toolchain looks for packages only inside Emscripten's own sysroot, and the
# system's include folder must not enter a wasm build. The JSON library is header-only, so the build sees just its
# headers through a folder of its own; the game runs on one thread (YAMIKIN_NO_THREADS: files are written at once).
set(YAMIKIN_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
find_path(YAMIKIN_NLOHMANN_HEADERS nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${YAMIKIN_WEB_INCLUDE})
file(CREATE_LINK ${YAMIKIN_NLOHMANN_HEADERS}/nlohmann ${YAMIKIN_WEB_INCLUDE}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${YAMIKIN_WEB_INCLUDE})
add_library(Threads::Threads INTERFACE IMPORTED)
target_compile_definitions(Threads::Threads INTERFACE YAMIKIN_NO_THREADS)
# Emscripten's libc++ still has its coroutines only under std::experimental (see src/platform/coro.h), and its
# clang warns at every coroutine about that spelling going away.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# The game catches exceptions (a component's failing step is logged and the frame goes on; a broken data file is
# reported): WebAssembly's own exception handling, which every current browser has.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
