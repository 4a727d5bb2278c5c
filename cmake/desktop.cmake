# The desktop game `tarragon` (SDL2 window and files, composing the GL ES 2 drawing layer and the
# OpenAL audio) and the picture tool `tarragon-pictures`; their tests are in desktop_tests.cmake.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(GLES2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# The drawing layer and the audio: no file, thread or window header; the browser build uses the
# same sources.
file(GLOB GLES2_SOURCES CONFIGURE_DEPENDS platform/gles2/*.cpp)
add_library(tarragon_gles2 STATIC ${GLES2_SOURCES} platform/gles2/stb_truetype.c)
target_link_libraries(tarragon_gles2 PUBLIC tarragon_core PkgConfig::GLES2 PkgConfig::STB)
target_compile_options(tarragon_gles2 PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${TARRAGON_WARNINGS}>)

file(GLOB OPENAL_SOURCES CONFIGURE_DEPENDS platform/openal/*.cpp)
add_library(tarragon_openal STATIC ${OPENAL_SOURCES})
target_link_libraries(tarragon_openal PUBLIC PkgConfig::OPENAL)
target_include_directories(tarragon_openal PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(tarragon_openal PRIVATE ${TARRAGON_WARNINGS})

# zlib inflates a picture a row at a time where only a part or a smaller copy of it is kept.
find_package(ZLIB REQUIRED)
file(GLOB DESKTOP_SOURCES CONFIGURE_DEPENDS platform/desktop/*.cpp)
list(FILTER DESKTOP_SOURCES EXCLUDE REGEX ".*/(main|pictures|pictures_main)\\.cpp$")
add_library(tarragon_desktop_host OBJECT ${DESKTOP_SOURCES})
target_link_libraries(tarragon_desktop_host PUBLIC
  tarragon_core tarragon_gles2 tarragon_openal tarragon_shared_host PkgConfig::SDL2 PkgConfig::STB deflate ZLIB::ZLIB Threads::Threads)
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
