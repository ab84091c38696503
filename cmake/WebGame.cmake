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
  # The fonts cut down to the characters the game can show (tools/font-subset.py): a third of
  # Debian's full files, most of the download's data otherwise.
  set(subset ${CMAKE_BINARY_DIR}/web-assets)
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.po ${PROJECT_SOURCE_DIR}/data/*.json)
  add_custom_command(OUTPUT ${subset}/DejaVuSans.ttf ${subset}/DejaVuSans-Bold.ttf
    COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/font-subset.py ${PROJECT_SOURCE_DIR}/data ${subset}
      ${fonts}/DejaVuSans.ttf ${fonts}/DejaVuSans-Bold.ttf
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/font-subset.py ${texts}
    COMMENT "Cutting the web build's fonts down to the game's characters" VERBATIM)
  # The atlas in 256 colours for the page (the art is flat colour: no difference to the eye, a
  # third of the bytes); the original when pngquant cannot reach the quality.
  add_custom_command(OUTPUT ${subset}/sprites.png
    COMMAND sh -c "pngquant --quality=70-95 --speed 1 --force --output '${subset}/sprites.png' '${art}/sprites.png' || cp '${art}/sprites.png' '${subset}/sprites.png'"
    DEPENDS ${art}/sprites.png shamble_art
    COMMENT "Quantizing the web build's sprite atlas" VERBATIM)
  add_custom_target(shamble_web_fonts DEPENDS ${subset}/DejaVuSans.ttf ${subset}/DejaVuSans-Bold.ttf
    ${subset}/sprites.png)
  add_dependencies(shamble shamble_web_fonts)
  set_target_properties(shamble PROPERTIES OUTPUT_NAME index SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${SHAMBLE_WEB_OUTPUT})
  target_link_options(shamble PRIVATE ${SHAMBLE_WEB_LINK_OPTIONS}
    # The data package: the game's data, the sprite atlas and the fonts, at the paths the
    # program looks for them (web/pre.js names the first two; the fonts keep Debian's path).
    # The art's SVG sources (the atlas holds them), the levels' Tiled maps, the bot's routes and
    # the translators' notes stay out: the page reads none of them.
    "SHELL:--exclude-file *.svg" "SHELL:--exclude-file *.tmj" "SHELL:--exclude-file *.tsj"
    "SHELL:--exclude-file *.md"
    "SHELL:--exclude-file *.route.json" "SHELL:--exclude-file ${PROJECT_SOURCE_DIR}/data/maps"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data@/data"
    "SHELL:--preload-file ${art}/sprites.json@/art/sprites.json"
    "SHELL:--preload-file ${subset}/sprites.png@/art/sprites.png"
    "SHELL:--preload-file ${subset}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
    "SHELL:--preload-file ${subset}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
  file(GLOB_RECURSE data CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
  set_property(TARGET shamble APPEND PROPERTY LINK_DEPENDS ${data} ${art}/sprites.json
    ${subset}/DejaVuSans.ttf ${subset}/DejaVuSans-Bold.ttf ${subset}/sprites.png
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
