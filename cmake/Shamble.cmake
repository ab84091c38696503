# shamble_library(<target> [DIRS <dir>...] [FILES <stem>...] [EXCLUDE <stem>...]
#                 [PUBLIC <lib>...] [PRIVATE <lib>...])
# builds a static library from every source in the given folders (below src/), so adding a file
# to a module needs no build-file change. FILES adds single files by stem ("app/Registration":
# its .cpp and its .h), EXCLUDE takes such stems out of the folders.
#
# A library sees its own headers and those of the libraries it links, nothing else: its headers
# are linked one by one into an include root of its own in the build tree
# (include/<target>/player/Player.h -> src/player/Player.h), and that root is all the include
# path it gives. The root travels along PUBLIC links only, so an include across an edge the
# build files do not name fails to compile. Sources still write #include "player/Player.h".
function(shamble_library target)
  cmake_parse_arguments(ARG "" "" "DIRS;FILES;EXCLUDE;PUBLIC;PRIVATE" ${ARGN})
  set(src ${PROJECT_SOURCE_DIR}/src)
  set(sources)
  set(headers)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${src}/${dir}/*.cpp)
    list(APPEND sources ${found})
    file(GLOB found CONFIGURE_DEPENDS ${src}/${dir}/*.h)
    list(APPEND headers ${found})
  endforeach()
  foreach(stem IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${src}/${stem}.cpp)
    list(REMOVE_ITEM headers ${src}/${stem}.h)
  endforeach()
  foreach(stem IN LISTS ARG_FILES)
    if(EXISTS ${src}/${stem}.cpp)
      list(APPEND sources ${src}/${stem}.cpp)
    endif()
    if(EXISTS ${src}/${stem}.h)
      list(APPEND headers ${src}/${stem}.h)
    endif()
  endforeach()
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
    file(WRITE ${stub} "// ${target} has no sources yet.\n")
    list(APPEND sources ${stub})
  endif()
  add_library(${target} STATIC ${sources})
  shamble_include_root(${target} PUBLIC ${headers})
  target_compile_options(${target} PRIVATE ${SHAMBLE_WARNINGS})
  if(ARG_PUBLIC)
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC})
  endif()
  if(ARG_PRIVATE)
    target_link_libraries(${target} PRIVATE ${ARG_PRIVATE})
  endif()
  set_property(GLOBAL APPEND PROPERTY SHAMBLE_LIBRARIES ${target})
endfunction()

# Links the given headers (below src/) into <target>'s include root and gives the root to the
# target with the given scope. Made afresh at every configure, so a moved header leaves nothing
# behind that an include could still find.
function(shamble_include_root target scope)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  foreach(header IN LISTS ARGN)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${header})
    get_filename_component(folder ${root}/${rel} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${header} ${root}/${rel} SYMBOLIC)
  endforeach()
  file(MAKE_DIRECTORY ${root})
  target_include_directories(${target} ${scope} ${root})
endfunction()

# shamble_executable(<target> <source> LINK <lib>...): a program of src/ (its main()).
function(shamble_executable target source)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  add_executable(${target} ${PROJECT_SOURCE_DIR}/src/${source})
  target_compile_options(${target} PRIVATE ${SHAMBLE_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_LINK})
endfunction()
