# The web canary: the platform core and its tests built with Debian's emscripten 3.1.6
# (clang 14, libc++ 13) and run under node. Included only when the toolchain is Emscripten.

# Emscripten's sysroot hides /usr/include, and pointing at /usr/include itself would pull
# glibc's headers over musl's. A folder that holds nothing but nlohmann/ keeps the
# header-only JSON library visible and everything else out.
if(NOT SHAMBLE_JSON_INCLUDE)
  set(SHAMBLE_JSON_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
  file(MAKE_DIRECTORY ${SHAMBLE_JSON_INCLUDE})
  file(CREATE_LINK /usr/include/nlohmann ${SHAMBLE_JSON_INCLUDE}/nlohmann SYMBOLIC)
endif()
if(NOT EXISTS ${SHAMBLE_JSON_INCLUDE}/nlohmann/json.hpp)
  message(FATAL_ERROR "No nlohmann/json.hpp under ${SHAMBLE_JSON_INCLUDE}: install nlohmann-json3-dev")
endif()

if(NOT SHAMBLE_GTEST_SOURCE)
  set(SHAMBLE_GTEST_SOURCE /usr/src/googletest)
endif()
if(SHAMBLE_TESTS AND NOT EXISTS ${SHAMBLE_GTEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources at ${SHAMBLE_GTEST_SOURCE}: install libgtest-dev")
endif()

# libc++ 13 has coroutines only in std::experimental, and clang 14 calls that deprecated at
# every coroutine body, not where the header is included, so a pragma around the include in
# the shim cannot silence it. It is the one warning the web build turns off.
list(APPEND SHAMBLE_WARNINGS -Wno-deprecated-experimental-coroutine)

# The code throws nothing and catches nothing (errors are values). Emscripten's default
# compiles a throw and aborts when it runs; -fno-exceptions turns any throw or try in our code
# into a compile error instead. GoogleTest then builds with GTEST_HAS_EXCEPTIONS=0 and
# nlohmann-json with JSON_NOEXCEPTION on their own.
add_compile_options(-fno-exceptions)
add_link_options(-fno-exceptions)

# Node 18 and later define fetch(), and emscripten 3.1.6's loader then tries to fetch the
# .wasm by a file path, which node rejects as an invalid URL. Without fetch() it reads the
# file from disk. ctest and test discovery run the .js files through this emulator.
find_program(SHAMBLE_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${SHAMBLE_NODE} --no-experimental-fetch)

# The canary links only test programs: they must grow their heap like a desktop process,
# return their exit status to node (EXIT_RUNTIME), see the real file system, because the
# store tests create folders under /tmp and use POSIX file calls (NODERAWFS), and see the
# real environment (WebTestEnv.js).
set(SHAMBLE_WEB_TEST_ENV_JS ${PROJECT_SOURCE_DIR}/cmake/WebTestEnv.js)
set(SHAMBLE_WEB_TEST_LINK_OPTIONS -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sNODERAWFS=1
    "SHELL:--pre-js ${SHAMBLE_WEB_TEST_ENV_JS}")

# Beyond the canary's core: the whole game as a page (the web-game preset).
if(NOT SHAMBLE_CORE_ONLY)
  include(${PROJECT_SOURCE_DIR}/cmake/WebGame.cmake)
endif()
