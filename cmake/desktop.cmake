# The desktop game `tarragon` (SDL2 window and files, composing the GL ES 2 drawing layer and the
# OpenAL audio), the picture tool `tarragon-pictures`, their tests and the frame benchmark.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(GLES2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# The drawing layer and the audio: no file, thread or window header; the browser build uses the
# same sources.
file(GLOB GLES2_SOURCES CONFIGURE_DEPENDS platform/gles2/*.cpp)
add_library(tarragon_gles2 STATIC ${GLES2_SOURCES})
target_link_libraries(tarragon_gles2 PUBLIC tarragon_core PkgConfig::GLES2 PkgConfig::STB)
target_compile_options(tarragon_gles2 PRIVATE ${TARRAGON_WARNINGS})

file(GLOB OPENAL_SOURCES CONFIGURE_DEPENDS platform/openal/*.cpp)
add_library(tarragon_openal STATIC ${OPENAL_SOURCES})
target_link_libraries(tarragon_openal PUBLIC PkgConfig::OPENAL)
target_include_directories(tarragon_openal PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(tarragon_openal PRIVATE ${TARRAGON_WARNINGS})

file(GLOB DESKTOP_SOURCES CONFIGURE_DEPENDS platform/desktop/*.cpp)
list(FILTER DESKTOP_SOURCES EXCLUDE REGEX ".*/(main|pictures|pictures_main)\\.cpp$")
add_library(tarragon_desktop_host OBJECT ${DESKTOP_SOURCES})
target_link_libraries(tarragon_desktop_host PUBLIC
  tarragon_core tarragon_gles2 tarragon_openal PkgConfig::SDL2 PkgConfig::STB deflate Threads::Threads)
target_compile_options(tarragon_desktop_host PRIVATE ${TARRAGON_WARNINGS})

add_executable(tarragon platform/desktop/main.cpp)
target_link_libraries(tarragon PRIVATE tarragon_desktop_host)
target_compile_options(tarragon PRIVATE ${TARRAGON_WARNINGS})
add_dependencies(tarragon tarragon_data tarragon-pictures)

# Screenshots after a headless script and the art gallery: the headless session lives here, not
# in the game. `tarragon --screenshot/--gallery` hands over to this tool beside it. (An object
# library passes on no objects of the object libraries it links: users name all three.)
add_library(tarragon_pictures OBJECT platform/desktop/pictures.cpp)
target_link_libraries(tarragon_pictures PUBLIC tarragon_desktop_host tarragon_headless_host)
target_compile_options(tarragon_pictures PRIVATE ${TARRAGON_WARNINGS})

add_executable(tarragon-pictures platform/desktop/pictures_main.cpp)
target_link_libraries(tarragon-pictures PRIVATE tarragon_pictures tarragon_desktop_host tarragon_headless_host)
target_compile_options(tarragon-pictures PRIVATE ${TARRAGON_WARNINGS})
add_dependencies(tarragon-pictures tarragon_data)

# Tests of the desktop pieces that need no display: fonts, glyph metrics, preferences, audio.
if(TARRAGON_TESTS)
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
set_tests_properties(pixel_tests PROPERTIES
  ENVIRONMENT "TARRAGON_DATA=${TARRAGON_DATA_DIR};LIBGL_ALWAYS_SOFTWARE=1;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0"
  TIMEOUT 120)
endif()

# A busy frame drawn by the real renderer: CPU time and draw calls.
if(TARRAGON_BENCH)
find_package(benchmark REQUIRED)
add_executable(bench_frame bench/frame_bench.cpp)
target_link_libraries(bench_frame PRIVATE tarragon_pictures tarragon_desktop_host tarragon_headless_host
  benchmark::benchmark)
target_compile_options(bench_frame PRIVATE ${TARRAGON_WARNINGS})
target_compile_definitions(bench_frame PRIVATE TARRAGON_DATA_DIR_FOR_BENCH="${TARRAGON_DATA_DIR}")
set_target_properties(bench_frame PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_dependencies(bench_frame tarragon_data)
endif()
