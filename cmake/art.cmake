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

# Rasterises every SVG of assets/art/FOLDER into DESTINATION, one command each, and appends the
# PNGs it will write to the list named by OUT.
function(art_rasterise folder destination out)
  file(GLOB sources CONFIGURE_DEPENDS ${ART_SOURCE}/${folder}/*.svg)
  list(SORT sources)
  set(pngs ${${out}})
  foreach(svg ${sources})
    get_filename_component(id ${svg} NAME_WE)
    set(png ${destination}/${id}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${destination}
      COMMAND ${RSVG_CONVERT} -o ${png} ${svg}
      DEPENDS ${svg}
      VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  set(${out} ${pngs} PARENT_SCOPE)
endfunction()

# The packer takes each sheet's pictures after a --sheet flag; the big pictures are only listed.
set(ART_PACK_ARGS --edges ${ART_SOURCE}/edges.txt)
set(ART_PNGS)
foreach(sheet atlas extras)
  set(sheet_pngs)
  art_rasterise(${sheet} ${ART_RASTER}/${sheet} sheet_pngs)
  list(APPEND ART_PACK_ARGS --${sheet} ${sheet_pngs})
  list(APPEND ART_PNGS ${sheet_pngs})
endforeach()
set(big_pngs)
art_rasterise(pictures ${ART_OUT} big_pngs)
list(APPEND ART_PACK_ARGS --pictures ${big_pngs})
list(APPEND ART_PNGS ${big_pngs})

add_custom_command(
  OUTPUT ${ART_OUT}/atlas.png ${ART_OUT}/map.txt ${ART_OUT}/extras.png ${ART_OUT}/extras.txt
         ${ART_OUT}/pictures.txt
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ART_OUT}
  COMMAND tarragon-atlas-pack ${ART_OUT} ${ART_PACK_ARGS}
  DEPENDS tarragon-atlas-pack ${ART_PNGS} ${ART_SOURCE}/edges.txt
  COMMENT "Packing the art atlases"
  VERBATIM)

set(ART_BACKDROPS)
art_rasterise(backdrops ${ART_OUT} ART_BACKDROPS)

# The big pictures of the first screen also at half their size each way (<name>.soft.png): the
# desktop game draws its first frames from these and puts the pictures themselves in their place
# once decoded.
add_executable(tarragon-half-size tools/half_size.cpp)
target_include_directories(tarragon-half-size SYSTEM PRIVATE /usr/include/stb)
target_compile_options(tarragon-half-size PRIVATE ${TARRAGON_WARNINGS} -O2 -fno-sanitize=all)
target_link_options(tarragon-half-size PRIVATE -fno-sanitize=all)
set(ART_SOFT)
foreach(picture atlas extras sky0)
  add_custom_command(OUTPUT ${ART_OUT}/${picture}.soft.png
    COMMAND tarragon-half-size ${ART_OUT}/${picture}.png ${ART_OUT}/${picture}.soft.png
    DEPENDS tarragon-half-size ${ART_OUT}/${picture}.png
    VERBATIM)
  list(APPEND ART_SOFT ${ART_OUT}/${picture}.soft.png)
endforeach()

add_custom_target(tarragon_art
  DEPENDS ${ART_OUT}/atlas.png ${ART_OUT}/map.txt ${ART_OUT}/extras.png ${ART_OUT}/extras.txt
          ${ART_OUT}/pictures.txt ${ART_BACKDROPS} ${ART_SOFT})
add_dependencies(tarragon_data tarragon_art)

# The packer's edge check, run over small pictures cut by their view box and clear of it.
add_test(NAME ArtEdges.PackerRefusesPicturesCutAtTheirEdges
  COMMAND ${CMAKE_COMMAND} -DPACK=$<TARGET_FILE:tarragon-atlas-pack> -DRSVG=${RSVG_CONVERT}
          -DSRC=${CMAKE_SOURCE_DIR}/tests/render/art_edges -DOUT=${CMAKE_BINARY_DIR}/art_edges_check
          -P ${CMAKE_SOURCE_DIR}/tests/render/art_edges/edges_check.cmake)
