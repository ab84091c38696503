# Included from src/CMakeLists.txt once the game's targets exist.

# --- Shaders: the GLSL files are compiled into the renderer; the version line is prepended at
# run time (GLSL 330 core on the desktop, GLSL ES 300 on the web).
set(shamble_shader_dir ${PROJECT_SOURCE_DIR}/src/platform/render/gl/shaders)
file(READ ${shamble_shader_dir}/sprite.vert SHAMBLE_SPRITE_VERT)
file(READ ${shamble_shader_dir}/sprite.frag SHAMBLE_SPRITE_FRAG)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${shamble_shader_dir}/sprite.vert ${shamble_shader_dir}/sprite.frag ${shamble_shader_dir}/ShaderSources.h.in)
configure_file(${shamble_shader_dir}/ShaderSources.h.in
  ${CMAKE_CURRENT_BINARY_DIR}/generated/platform/render/gl/ShaderSources.h @ONLY)
target_include_directories(shamble_window PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
# The UI canvases' shaders, the same way.
file(READ ${shamble_shader_dir}/ui.vert SHAMBLE_UI_VERT)
file(READ ${shamble_shader_dir}/ui.frag SHAMBLE_UI_FRAG)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${shamble_shader_dir}/ui.vert ${shamble_shader_dir}/ui.frag ${shamble_shader_dir}/UiShaderSources.h.in)
configure_file(${shamble_shader_dir}/UiShaderSources.h.in
  ${CMAKE_CURRENT_BINARY_DIR}/generated/platform/render/gl/UiShaderSources.h @ONLY)

# The lights' and the screen effects' shaders, the same way.
foreach(shader fullscreen.vert light.vert light.frag lightcomposite.frag motionblur.frag bloomdown.frag bloomup.frag
        post.frag)
  string(REPLACE "." "_" shader_var ${shader})
  string(TOUPPER ${shader_var} shader_var)
  file(READ ${shamble_shader_dir}/${shader} SHAMBLE_${shader_var})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shamble_shader_dir}/${shader})
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shamble_shader_dir}/EffectShaderSources.h.in)
configure_file(${shamble_shader_dir}/EffectShaderSources.h.in
  ${CMAKE_CURRENT_BINARY_DIR}/generated/platform/render/gl/EffectShaderSources.h @ONLY)

# --- Art: every data/art/*.svg is rasterised with rsvg-convert at twice its size and packed
# into one atlas (sprites.png + sprites.json) beside the executable, in art/.
find_program(SHAMBLE_RSVG_CONVERT rsvg-convert REQUIRED)
add_executable(shamble_atlaspack ${PROJECT_SOURCE_DIR}/tools/atlaspack/AtlasPack.cpp)
target_compile_options(shamble_atlaspack PRIVATE ${SHAMBLE_WARNINGS})
target_link_libraries(shamble_atlaspack PRIVATE shamble_render shamble_store PkgConfig::SHAMBLE_GFX)

set(SHAMBLE_ART_DIR ${CMAKE_CURRENT_BINARY_DIR}/art)
set(SHAMBLE_ART_ZOOM 2)
# An SVG drawn at 100 of its pixels per world unit, rasterised at the zoom.
math(EXPR shamble_art_ppu "100 * ${SHAMBLE_ART_ZOOM}")
file(GLOB shamble_svgs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/art/*.svg)
set(shamble_pngs)
foreach(svg IN LISTS shamble_svgs)
  get_filename_component(name ${svg} NAME_WE)
  set(png ${SHAMBLE_ART_DIR}/parts/${name}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SHAMBLE_ART_DIR}/parts
    COMMAND ${SHAMBLE_RSVG_CONVERT} --zoom ${SHAMBLE_ART_ZOOM} --format png --output ${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Rasterising ${name}.svg"
    VERBATIM)
  list(APPEND shamble_pngs ${png})
endforeach()
add_custom_command(OUTPUT ${SHAMBLE_ART_DIR}/sprites.json ${SHAMBLE_ART_DIR}/sprites.png
  COMMAND shamble_atlaspack ${SHAMBLE_ART_DIR}/sprites.json ${shamble_art_ppu} ${shamble_pngs}
  DEPENDS shamble_atlaspack ${shamble_pngs}
  COMMENT "Packing the sprite atlas"
  VERBATIM)
add_custom_target(shamble_art ALL DEPENDS ${SHAMBLE_ART_DIR}/sprites.json)
add_dependencies(shamble shamble_art)
