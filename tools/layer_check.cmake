# The layer check: every #include of src/ and tools/ must name its own folder
# or a folder of a lower layer. Run as
#   cmake -DSOURCE_DIR=<checkout> -P tools/layer_check.cmake
# The layers are listed once, in src/layers.cmake; folders named on one line
# share a layer and may not include one another. A folder above the core
# reaches the core only through its facade headers.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/src/layers.cmake)

set(rank 0)
foreach(layer IN LISTS JOISTLINE_LAYERS)
  string(REPLACE " " ";" folders "${layer}")
  foreach(folder IN LISTS folders)
    set(rank_of_${folder} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

list(GET JOISTLINE_CORE_LAYERS -1 top_of_core)
set(core_rank ${rank_of_${top_of_core}})

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.in
     ${SOURCE_DIR}/tools/*.h ${SOURCE_DIR}/tools/*.cpp ${SOURCE_DIR}/tools/*.in)
set(faults 0)
foreach(source IN LISTS sources)
  # The file's own folder: the first below src/, or tools.
  if(source MATCHES "^src/([^/]+)/")
    set(own ${CMAKE_MATCH_1})
  elseif(source MATCHES "^tools/")
    set(own tools)
  else()
    continue()
  endif()
  if(NOT DEFINED rank_of_${own})
    message(SEND_ERROR "${source}: its folder '${own}' has no layer in src/layers.cmake")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^/\"]+)/.*$" "\\1" target "${line}")
    if(target STREQUAL own OR NOT DEFINED rank_of_${target})
      continue()
    endif()
    if(NOT rank_of_${target} LESS rank_of_${own})
      message(SEND_ERROR "${source}: '${own}' may not include '${target}' (${line})")
      math(EXPR faults "${faults} + 1")
    elseif(rank_of_${own} GREATER core_rank AND NOT rank_of_${target} GREATER core_rank)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
      if(NOT header IN_LIST JOISTLINE_FACADE_HEADERS)
        message(SEND_ERROR "${source}: '${own}' reaches the core only through its facade, not ${header}")
        math(EXPR faults "${faults} + 1")
      endif()
    endif()
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) run up or across the layers")
endif()
list(LENGTH sources count)
message(STATUS "${count} files, every include looks down")
