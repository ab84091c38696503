# The whole game for the browser (the web-game preset): included from cmake/Web.cmake when the
# toolchain is Emscripten and more than the core is built. The libraries come from the prefix
# tools/web-deps.sh builds from Debian's source packages; the page lands in SHAMBLE_WEB_OUTPUT.

set(SHAMBLE_WEB_PREFIX ${PROJECT_SOURCE_DIR}/build/web-prefix CACHE PATH
    "The libraries built for the web by tools/web-deps.sh")
set(SHAMBLE_WEB_OUTPUT ${PROJECT_SOURCE_DIR}/build-web CACHE PATH "Where the page is written")
if(NOT EXISTS ${SHAMBLE_WEB_PREFIX}/versions.txt)
  message(FATAL_ERROR "No web libraries in ${SHAMBLE_WEB_PREFIX}: run tools/web-deps.sh")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${SHAMBLE_WEB_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${SHAMBLE_WEB_PREFIX})

# src/CMakeLists.txt finds SDL2 and friends, libepoxy and Dear ImGui through pkg-config, as on
# the desktop. These files answer for the web: the prefix's static libraries by path (emcc reads
# a bare -lSDL2 as a request for its own port, which it would download), and for libepoxy the
# header that maps it onto OpenGL ES 3 (web/include).
set(shamble_web_pc ${CMAKE_BINARY_DIR}/web-pkgconfig)
function(shamble_web_pc name cflags libs requires)
  file(WRITE ${shamble_web_pc}/${name}.pc
    "Name: ${name}\nDescription: ${name} for the web\nVersion: 99\nRequires: ${requires}\n"
    "Cflags: ${cflags}\nLibs: ${libs}\n")
endfunction()
set(shamble_web_lib "-L${SHAMBLE_WEB_PREFIX}/lib")
shamble_web_pc(sdl2 "-I${SHAMBLE_WEB_PREFIX}/include/SDL2" "${shamble_web_lib} -lSDL2" "")
shamble_web_pc(SDL2_image "" "${shamble_web_lib} -lSDL2_image" "sdl2")
shamble_web_pc(SDL2_mixer "" "${shamble_web_lib} -lSDL2_mixer" "sdl2")
shamble_web_pc(SDL2_ttf "-I${SHAMBLE_WEB_PREFIX}/include/freetype2" "${shamble_web_lib} -lSDL2_ttf -lfreetype" "sdl2")
shamble_web_pc(epoxy "-I${PROJECT_SOURCE_DIR}/web/include" "" "")
shamble_web_pc(imgui "-I${SHAMBLE_WEB_PREFIX}/include/imgui" "${shamble_web_lib} -limgui" "")
set(ENV{PKG_CONFIG_LIBDIR} ${shamble_web_pc})
# Only these: the prefix's own sdl2.pc names a bare -lSDL2.
set(PKG_CONFIG_USE_CMAKE_PREFIX_PATH OFF)
set(ENV{PKG_CONFIG_PATH} "")

# clang reports private fields nothing reads yet, which g++ does not check; in the game's code,
# still growing, that stays a warning here instead of stopping the page's build. The canary
# keeps it an error for the core.
list(APPEND SHAMBLE_WARNINGS -Wno-error=unused-private-field)

# WebGL 2 only (OpenGL ES 3.0), a heap that grows, IndexedDB for the home folder, and ccall for
# the page's calls into the game (src/app/WebState.h).
set(SHAMBLE_WEB_LINK_OPTIONS -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web -lidbfs.js -sEXPORTED_RUNTIME_METHODS=ccall,cwrap
    "SHELL:--js-library ${PROJECT_SOURCE_DIR}/web/library.js"
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/pre.js")

# Runs once every target exists (at the end of the top folder): the program becomes the page.
function(shamble_web_page)
  set(art ${CMAKE_BINARY_DIR}/src/art)
  set(fonts /usr/share/fonts/truetype/dejavu)
  set_target_properties(shamble PROPERTIES OUTPUT_NAME index SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${SHAMBLE_WEB_OUTPUT})
  target_link_options(shamble PRIVATE ${SHAMBLE_WEB_LINK_OPTIONS}
    # The data package: the game's data, the sprite atlas and the fonts, at the paths the
    # program looks for them (web/pre.js names the first two; the fonts keep Debian's path).
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data@/data"
    "SHELL:--preload-file ${art}/sprites.json@/art/sprites.json"
    "SHELL:--preload-file ${art}/sprites.png@/art/sprites.png"
    "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
    "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
  file(GLOB_RECURSE data CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
  set_property(TARGET shamble APPEND PROPERTY LINK_DEPENDS ${data} ${art}/sprites.json
    ${PROJECT_SOURCE_DIR}/web/library.js ${PROJECT_SOURCE_DIR}/web/pre.js)
  # emcc's own page would go through Debian's HTML minifier, which crashes: the page is ours.
  add_custom_target(shamble_web_page ALL
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/index.html
      ${PROJECT_SOURCE_DIR}/web/shamble-page.js ${SHAMBLE_WEB_OUTPUT}
    DEPENDS shamble ${PROJECT_SOURCE_DIR}/web/index.html ${PROJECT_SOURCE_DIR}/web/shamble-page.js
    VERBATIM)
  # The atlas packer is built for the web too and runs under node (the toolchain's emulator),
  # reading and writing the build folder's real files.
  target_link_options(shamble_atlaspack PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL shamble_web_page)
