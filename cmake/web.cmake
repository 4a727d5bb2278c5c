# The game as a web page (make web): the browser host over the same drawing layer and audio as the
# desktop, built by emcc into a site folder with its resources, the loader, the web app manifest,
# icons and the offline worker. Only in an emscripten tree:
#   emcmake cmake -S . -B build/web-build && cmake --build build/web-build   (site in build/web)
if(NOT EMSCRIPTEN OR TARRAGON_WEB_TESTS)
  return()
endif()

set(TARRAGON_NATIVE_DATA ${CMAKE_SOURCE_DIR}/build/release/data
  CACHE PATH "Game resources built by the native release tree")
set(TARRAGON_SITE_DIR ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Where the page is built")
find_program(CWEBP cwebp REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(PYTHON3 python3 REQUIRED)
set(WEB_SOURCE ${CMAKE_SOURCE_DIR}/platform/web)

file(MAKE_DIRECTORY ${TARRAGON_WEB_INCLUDE}/stb)
foreach(header stb_truetype.h)
  file(CREATE_LINK /usr/include/stb/${header} ${TARRAGON_WEB_INCLUDE}/stb/${header} SYMBOLIC)
endforeach()

file(GLOB WEB_GLES2_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/gles2/*.cpp)
add_library(tarragon_gles2 STATIC ${WEB_GLES2_SOURCES} ${CMAKE_SOURCE_DIR}/platform/gles2/stb_truetype.c)
target_link_libraries(tarragon_gles2 PUBLIC tarragon_core)
target_include_directories(tarragon_gles2 SYSTEM PUBLIC ${TARRAGON_WEB_INCLUDE}/stb)
target_compile_options(tarragon_gles2 PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${TARRAGON_WARNINGS}>)

file(GLOB WEB_OPENAL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/openal/*.cpp)
add_library(tarragon_openal STATIC ${WEB_OPENAL_SOURCES})
target_include_directories(tarragon_openal PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(tarragon_openal PRIVATE ${TARRAGON_WARNINGS})

file(GLOB WEB_HOST_SOURCES CONFIGURE_DEPENDS ${WEB_SOURCE}/*.cpp)
add_executable(tarragon_page ${WEB_HOST_SOURCES})
# The headless host's `call` registry answers the page's test hook on the live record.
target_link_libraries(tarragon_page PRIVATE
  tarragon_gles2 tarragon_openal tarragon_shared_host tarragon_headless_host)
target_compile_options(tarragon_page PRIVATE ${TARRAGON_WARNINGS})
set_target_properties(tarragon_page PROPERTIES
  OUTPUT_NAME tarragon SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${TARRAGON_SITE_DIR})
# No threads (no cross-origin isolation needed), WebGL 1, emscripten's OpenAL over Web Audio. No
# emscripten file system: the page hands the game its files (WebFiles) and localStorage keeps the
# saves; setting up its devices and folders in JavaScript showed in every start's profile.
target_link_options(tarragon_page PRIVATE
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1 -lopenal
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sFILESYSTEM=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8,addRunDependency,removeRunDependency
  -sDISABLE_DEPRECATED_FIND_EVENT_TARGET_BEHAVIOR=1 -sMINIFY_HTML=0
  --post-js ${WEB_SOURCE}/hooks.js)
set_property(TARGET tarragon_page APPEND PROPERTY LINK_DEPENDS ${WEB_SOURCE}/hooks.js)

# Resources: pictures as lossless WebP (decoded by the browser, well under half the PNG bytes),
# everything else as built.
file(GLOB_RECURSE NATIVE_FILES CONFIGURE_DEPENDS RELATIVE ${TARRAGON_NATIVE_DATA}
  ${TARRAGON_NATIVE_DATA}/*)
# The desktop's half-size copies: the page makes its own (below).
list(FILTER NATIVE_FILES EXCLUDE REGEX "\\.soft\\.png$")
set(SITE_FILES)
foreach(rel ${NATIVE_FILES})
  get_filename_component(ext ${rel} LAST_EXT)
  get_filename_component(dir ${rel} DIRECTORY)
  if(ext STREQUAL ".png")
    string(REGEX REPLACE "\\.png$" ".webp" out ${rel})
    add_custom_command(OUTPUT ${TARRAGON_SITE_DIR}/data/${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${TARRAGON_SITE_DIR}/data/${dir}
      COMMAND ${CWEBP} -quiet -lossless -z 9 ${TARRAGON_NATIVE_DATA}/${rel}
              -o ${TARRAGON_SITE_DIR}/data/${out}
      DEPENDS ${TARRAGON_NATIVE_DATA}/${rel}
      VERBATIM)
  else()
    set(out ${rel})
    add_custom_command(OUTPUT ${TARRAGON_SITE_DIR}/data/${out}
      COMMAND ${CMAKE_COMMAND} -E copy ${TARRAGON_NATIVE_DATA}/${rel} ${TARRAGON_SITE_DIR}/data/${out}
      DEPENDS ${TARRAGON_NATIVE_DATA}/${rel}
      VERBATIM)
  endif()
  list(APPEND SITE_FILES ${TARRAGON_SITE_DIR}/data/${out})
endforeach()

# The big pictures of the first screen also as half-size copies: the first frame draws those
# (a quarter of the pixels to decode and upload) and each picture sharpens when it has come.
foreach(picture Art/atlas Art/extras Art/sky0)
  set(out ${TARRAGON_SITE_DIR}/data/${picture}.soft.webp)
  get_filename_component(dir ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${PYTHON3} ${CMAKE_SOURCE_DIR}/tools/web_site.py soft
            --png ${TARRAGON_NATIVE_DATA}/${picture}.png --cwebp ${CWEBP} --out ${out}
    DEPENDS ${TARRAGON_NATIVE_DATA}/${picture}.png ${CMAKE_SOURCE_DIR}/tools/web_site.py
    VERBATIM)
  list(APPEND SITE_FILES ${out})
endforeach()

# The page itself.
foreach(file index.html page.js pictures.js manifest.webmanifest)
  add_custom_command(OUTPUT ${TARRAGON_SITE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${WEB_SOURCE}/${file} ${TARRAGON_SITE_DIR}/${file}
    DEPENDS ${WEB_SOURCE}/${file}
    VERBATIM)
  list(APPEND SITE_FILES ${TARRAGON_SITE_DIR}/${file})
endforeach()

# Icons from the game's own art: the head chef on the night colour.
set(ICONS ${TARRAGON_SITE_DIR}/icons/icon-192.png ${TARRAGON_SITE_DIR}/icons/icon-512.png
          ${TARRAGON_SITE_DIR}/icons/icon-maskable-512.png)
add_custom_command(OUTPUT ${ICONS}
  COMMAND ${PYTHON3} ${CMAKE_SOURCE_DIR}/tools/web_site.py icons
          --art ${CMAKE_SOURCE_DIR}/assets/art/atlas/headChef.svg --rsvg ${RSVG_CONVERT}
          --out ${TARRAGON_SITE_DIR}/icons
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web_site.py ${CMAKE_SOURCE_DIR}/assets/art/atlas/headChef.svg
  VERBATIM)
list(APPEND SITE_FILES ${ICONS})

# The list of files with what the first screen needs, and the offline worker named after the
# build's contents (a new build, a new cache).
add_custom_command(OUTPUT ${TARRAGON_SITE_DIR}/files.json ${TARRAGON_SITE_DIR}/sw.js
  COMMAND ${PYTHON3} ${CMAKE_SOURCE_DIR}/tools/web_site.py index --site ${TARRAGON_SITE_DIR}
          --worker ${WEB_SOURCE}/sw.js
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web_site.py ${WEB_SOURCE}/sw.js ${SITE_FILES} tarragon_page
  VERBATIM)
add_custom_target(tarragon_site ALL
  DEPENDS ${TARRAGON_SITE_DIR}/files.json ${TARRAGON_SITE_DIR}/sw.js)
