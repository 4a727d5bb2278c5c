# Game art: every picture is an SVG under assets/art; the build rasterises each one with
# rsvg-convert (one command per picture, so the build's own parallelism spreads them) and packs
# them into the two atlases with their coordinate files. Skies and rooms are whole pictures; so
# are the big pictures under pictures/ (the bosses), listed with their sizes in pictures.txt.
# The packer refuses a picture cut by its own edge unless assets/art/edges.txt lets it run off.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

add_executable(tarragon-atlas-pack tools/atlas_pack.cpp)
target_include_directories(tarragon-atlas-pack SYSTEM PRIVATE /usr/include/stb)
target_compile_options(tarragon-atlas-pack PRIVATE ${TARRAGON_WARNINGS})
# The packer runs on every art change; keep it quick in debug and sanitizer trees too (it is a
# build tool, checked by the art test through what it writes).
target_compile_options(tarragon-atlas-pack PRIVATE -O2 -fno-sanitize=all)
target_link_options(tarragon-atlas-pack PRIVATE -fno-sanitize=all)

set(ART_SOURCE ${CMAKE_SOURCE_DIR}/assets/art)
set(ART_RASTER ${CMAKE_BINARY_DIR}/art)
set(ART_OUT ${TARRAGON_DATA_DIR}/Art)

set(ART_PACK_ARGS --edges ${ART_SOURCE}/edges.txt)
set(ART_PNGS)
foreach(sheet atlas extras)
  file(GLOB sources CONFIGURE_DEPENDS ${ART_SOURCE}/${sheet}/*.svg)
  list(SORT sources)
  list(APPEND ART_PACK_ARGS --${sheet})
  foreach(svg ${sources})
    get_filename_component(id ${svg} NAME_WE)
    set(png ${ART_RASTER}/${sheet}/${id}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ART_RASTER}/${sheet}
      COMMAND ${RSVG_CONVERT} -o ${png} ${svg}
      DEPENDS ${svg}
      VERBATIM)
    list(APPEND ART_PACK_ARGS ${png})
    list(APPEND ART_PNGS ${png})
  endforeach()
endforeach()

file(GLOB sources CONFIGURE_DEPENDS ${ART_SOURCE}/pictures/*.svg)
list(SORT sources)
list(APPEND ART_PACK_ARGS --pictures)
foreach(svg ${sources})
  get_filename_component(id ${svg} NAME_WE)
  add_custom_command(OUTPUT ${ART_OUT}/${id}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ART_OUT}
    COMMAND ${RSVG_CONVERT} -o ${ART_OUT}/${id}.png ${svg}
    DEPENDS ${svg}
    VERBATIM)
  list(APPEND ART_PACK_ARGS ${ART_OUT}/${id}.png)
  list(APPEND ART_PNGS ${ART_OUT}/${id}.png)
endforeach()

add_custom_command(
  OUTPUT ${ART_OUT}/atlas.png ${ART_OUT}/map.txt ${ART_OUT}/extras.png ${ART_OUT}/extras.txt
         ${ART_OUT}/pictures.txt
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ART_OUT}
  COMMAND tarragon-atlas-pack ${ART_OUT} ${ART_PACK_ARGS}
  DEPENDS tarragon-atlas-pack ${ART_PNGS} ${ART_SOURCE}/edges.txt
  COMMENT "Packing the art atlases"
  VERBATIM)

set(ART_BACKDROPS)
file(GLOB backdrops CONFIGURE_DEPENDS ${ART_SOURCE}/backdrops/*.svg)
foreach(svg ${backdrops})
  get_filename_component(id ${svg} NAME_WE)
  add_custom_command(OUTPUT ${ART_OUT}/${id}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ART_OUT}
    COMMAND ${RSVG_CONVERT} -o ${ART_OUT}/${id}.png ${svg}
    DEPENDS ${svg}
    VERBATIM)
  list(APPEND ART_BACKDROPS ${ART_OUT}/${id}.png)
endforeach()

add_custom_target(tarragon_art
  DEPENDS ${ART_OUT}/atlas.png ${ART_OUT}/map.txt ${ART_OUT}/extras.png ${ART_OUT}/extras.txt
          ${ART_OUT}/pictures.txt ${ART_BACKDROPS})
add_dependencies(tarragon_data tarragon_art)

# The packer's edge check, run over small pictures cut by their view box and clear of it.
add_test(NAME ArtEdges.PackerRefusesPicturesCutAtTheirEdges
  COMMAND ${CMAKE_COMMAND} -DPACK=$<TARGET_FILE:tarragon-atlas-pack> -DRSVG=${RSVG_CONVERT}
          -DSRC=${CMAKE_SOURCE_DIR}/tests/render/art_edges -DOUT=${CMAKE_BINARY_DIR}/art_edges_check
          -P ${CMAKE_SOURCE_DIR}/tests/render/art_edges/edges_check.cmake)
