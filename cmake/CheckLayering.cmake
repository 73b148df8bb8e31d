# Checks the two storeys of src/: every toolkit-free area includes only
# headers of itself and of the areas before it in LAMIVEX_AREAS, and never a
# qt/ folder; a qt/ folder includes any toolkit-free area and the qt/ folders
# before it in the storey's own order (app/widgets/qt first, the shell's widget kit,
# then the others in area order); the programs include anything.
# Run with: cmake -DSRC=<src dir> -P CheckLayering.cmake
include(${CMAKE_CURRENT_LIST_DIR}/LamivexTargets.cmake)

list(LENGTH LAMIVEX_AREAS areaCount)

# The rank of a path below src/ in the layer order, or -1 for a path of no
# area: the index of its area (the longest one that prefixes it); in a qt/
# folder above every toolkit-free rank, with app/widgets/qt lowest of the storey. The
# programs rank above both storeys.
function(_rank_of path out)
  set(best "")
  set(bestIndex -1)
  set(i 0)
  foreach(area IN LISTS LAMIVEX_AREAS)
    string(LENGTH "${area}/" len)
    string(SUBSTRING "${path}" 0 ${len} head)
    string(LENGTH "${best}" bestLen)
    if(head STREQUAL "${area}/" AND len GREATER bestLen)
      set(best "${area}")
      set(bestIndex ${i})
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  if(bestIndex LESS 0)
    set(${out} -1 PARENT_SCOPE)
    return()
  endif()
  if(best STREQUAL "programs")
    math(EXPR bestIndex "2 * ${areaCount}")
  else()
    string(LENGTH "${best}/qt/" qtLen)
    string(SUBSTRING "${path}" 0 ${qtLen} qtHead)
    if(qtHead STREQUAL "${best}/qt/")
      if(best STREQUAL "${LAMIVEX_QT_FIRST}")
        set(bestIndex ${areaCount})
      else()
        math(EXPR bestIndex "${bestIndex} + ${areaCount} + 1")
      endif()
    endif()
  endif()
  set(${out} ${bestIndex} PARENT_SCOPE)
endfunction()

get_filename_component(SRC "${SRC}" ABSOLUTE)
if(NOT IS_DIRECTORY "${SRC}")
  message(FATAL_ERROR "layering: no source folder ${SRC}")
endif()
set(violations "")
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
foreach(f IN LISTS files)
  _rank_of("${f}" own)
  if(own LESS 0)
    continue()
  endif()
  file(STRINGS ${SRC}/${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" inc "${line}")
    _rank_of("${inc}" other)
    if(other GREATER own)
      list(APPEND violations "${f} includes ${inc}")
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes against the layer order:\n  ${text}")
endif()
message(STATUS "layering: ${SRC} keeps the layer order")
