# End-to-end tests: the real program under a virtual X display (Xvfb, Mesa's software GL),
# driven with real X input (xdotool) and checked by its dump and a screenshot (ImageMagick).
# They need those tools; without them they are not registered.
find_program(SHAMBLE_XVFB_RUN xvfb-run)
find_program(SHAMBLE_XDOTOOL xdotool)
find_program(SHAMBLE_IMPORT import)
find_program(SHAMBLE_GLSLANG glslangValidator)
if(SHAMBLE_GLSLANG)
  add_test(NAME shaders.BothDialects
    COMMAND ${PROJECT_SOURCE_DIR}/tests/e2e/check-shaders.sh ${PROJECT_SOURCE_DIR}/src/platform/render/gl/shaders)
endif()
if(SHAMBLE_XVFB_RUN AND SHAMBLE_XDOTOOL AND SHAMBLE_IMPORT)
  add_test(NAME e2e.WindowedDemo
    COMMAND ${SHAMBLE_XVFB_RUN} -a -s "-screen 0 800x600x24"
            ${PROJECT_SOURCE_DIR}/tests/e2e/windowed-demo.sh $<TARGET_FILE:shamble>
            ${CMAKE_CURRENT_BINARY_DIR}/e2e-windowed-demo)
  # Real time matters to these (a key held for a second must walk the player), so they run alone.
  set_tests_properties(e2e.WindowedDemo PROPERTIES LABELS e2e TIMEOUT 120 RUN_SERIAL TRUE)
  add_test(NAME e2e.RecordAndReplay
    COMMAND ${SHAMBLE_XVFB_RUN} -a -s "-screen 0 800x600x24"
            ${PROJECT_SOURCE_DIR}/tests/e2e/record-replay.sh $<TARGET_FILE:shamble>
            ${CMAKE_CURRENT_BINARY_DIR}/e2e-record-replay)
  set_tests_properties(e2e.RecordAndReplay PROPERTIES LABELS e2e TIMEOUT 120 RUN_SERIAL TRUE)
  add_test(NAME e2e.WindowFitsTheDesktop
    COMMAND ${SHAMBLE_XVFB_RUN} -a -s "-screen 0 1280x720x24"
            ${PROJECT_SOURCE_DIR}/tests/e2e/window-fit.sh $<TARGET_FILE:shamble>
            ${CMAKE_CURRENT_BINARY_DIR}/e2e-window-fit)
  set_tests_properties(e2e.WindowFitsTheDesktop PROPERTIES LABELS e2e TIMEOUT 120 RUN_SERIAL TRUE)
  add_test(NAME e2e.HouseAd
    COMMAND ${SHAMBLE_XVFB_RUN} -a -s "-screen 0 412x915x24"
            ${PROJECT_SOURCE_DIR}/tests/e2e/house-ad.sh $<TARGET_FILE:shamble>
            ${CMAKE_CURRENT_BINARY_DIR}/e2e-house-ad)
  set_tests_properties(e2e.HouseAd PROPERTIES LABELS e2e TIMEOUT 120 RUN_SERIAL TRUE)
  if(SHAMBLE_SANITIZE)
    # LeakSanitizer's exit-time scan crashes ("Tracer caught signal 11") among the threads of
    # Mesa's llvmpipe, so these run with leak checking off; every other check stays on.
    set_tests_properties(e2e.WindowedDemo e2e.RecordAndReplay e2e.WindowFitsTheDesktop e2e.HouseAd PROPERTIES
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
  endif()
endif()
