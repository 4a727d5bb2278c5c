# Tests of the desktop host: the pieces that need no display (fonts, glyph metrics, preferences,
# audio), then the pixel tests of the real renderer.

# The pieces that need no display.
file(GLOB DESKTOP_TEST_SOURCES CONFIGURE_DEPENDS tests/desktop/*.cpp)
add_executable(tarragon_desktop_tests ${DESKTOP_TEST_SOURCES})
target_link_libraries(tarragon_desktop_tests PRIVATE
  tarragon_desktop_host tarragon_headless_host GTest::gtest GTest::gtest_main)
target_compile_options(tarragon_desktop_tests PRIVATE ${TARRAGON_WARNINGS})
add_dependencies(tarragon_desktop_tests tarragon_data)
gtest_discover_tests(tarragon_desktop_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "TARRAGON_DATA=${TARRAGON_DATA_DIR}")

# Pixel tests of the real renderer: a virtual X display with Mesa's software GL.
find_program(XVFB_RUN xvfb-run REQUIRED)
file(GLOB PIXEL_TEST_SOURCES CONFIGURE_DEPENDS tests/pixel/*.cpp)
add_executable(tarragon_pixel_tests ${PIXEL_TEST_SOURCES})
target_link_libraries(tarragon_pixel_tests PRIVATE
  tarragon_pictures tarragon_desktop_host tarragon_headless_host GTest::gtest GTest::gtest_main)
target_compile_options(tarragon_pixel_tests PRIVATE ${TARRAGON_WARNINGS})
target_compile_definitions(tarragon_pixel_tests PRIVATE TARRAGON_GAME="$<TARGET_FILE:tarragon>")
add_dependencies(tarragon_pixel_tests tarragon_data tarragon tarragon-pictures)
add_test(NAME pixel_tests
  COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:tarragon_pixel_tests>)
# The X, D-Bus and GL driver libraries keep allocations until exit; our own code is checked for
# leaks by the other suites, which draw through the same painter without a display.
# Without a session bus, SDL's start asks D-Bus to launch one, which forks the game while its
# decoding threads run; under the sanitizer that child can hang before it execs, and the game
# with it. The tests give D-Bus an address where no bus answers, so it fails at once.
set_tests_properties(pixel_tests PROPERTIES
  ENVIRONMENT "TARRAGON_DATA=${TARRAGON_DATA_DIR};LIBGL_ALWAYS_SOFTWARE=1;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0;DBUS_SESSION_BUS_ADDRESS=unix:path=${CMAKE_BINARY_DIR}/no-session-bus"
  TIMEOUT 300)
