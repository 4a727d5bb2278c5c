# Runs the atlas packer over small pictures cut at their edges or clear of them:
#   cmake -DPACK=<packer> -DRSVG=<rsvg-convert> -DSRC=<this folder> -DOUT=<scratch dir> -P edges_check.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(id clear cutleft bust panel)
  execute_process(COMMAND ${RSVG} -o ${OUT}/${id}.png ${SRC}/edges/${id}.svg RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "cannot rasterise ${id}")
  endif()
endforeach()

# case: edges-file lines, pictures, expected result (0 packs, 1 refuses), what stderr must say
set(cases
  "panel top bottom left right|clear panel|0|-"
  "-|panel|1|panel is cut at its top edge"
  "-|cutleft|1|cutleft is cut at its left edge"
  "bust bottom|bust|0|-"
  "bust top|bust|1|bust is cut at its bottom edge"
  "cutleft right|cutleft|1|cutleft is cut at its left edge"
  "ghost left|clear|1|names ghost, which is not packed"
  "clear sideways|clear|1|unknown side 'sideways'"
  "clear|clear|1|clear names no side")
set(n 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 lines)
  list(GET parts 1 pictures)
  list(GET parts 2 expected)
  list(GET parts 3 says)
  math(EXPR n "${n} + 1")
  if(lines STREQUAL "-")
    set(lines "")
  endif()
  file(WRITE ${OUT}/edges${n}.txt "# case ${n}\n${lines}\n")
  separate_arguments(pictures)
  set(pngs)
  foreach(id IN LISTS pictures)
    list(APPEND pngs ${OUT}/${id}.png)
  endforeach()
  file(MAKE_DIRECTORY ${OUT}/out${n})
  execute_process(COMMAND ${PACK} ${OUT}/out${n} --edges ${OUT}/edges${n}.txt --atlas ${pngs}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc STREQUAL expected)
    message(SEND_ERROR "case ${n} (${case}): exit ${rc}, expected ${expected}\n${err}")
  elseif(NOT says STREQUAL "-" AND NOT err MATCHES "${says}")
    message(SEND_ERROR "case ${n} (${case}): stderr lacks '${says}':\n${err}")
  elseif(expected STREQUAL "0" AND NOT EXISTS ${OUT}/out${n}/atlas.png)
    message(SEND_ERROR "case ${n} (${case}): no atlas written")
  endif()
endforeach()
