# Refuses an include that runs against the engine's layering: each folder
# may include its own headers and those of the folders below it, never one
# above; the front ends include the engine's one header alone. Run as: cmake -DROOT=<source tree> -P layering.cmake
# It prints every wrong include, as "FILE:LINE includes FOLDER/...", and
# fails when there is one.

cmake_minimum_required(VERSION 3.16)

set(allowed_model "")
set(allowed_input "model")
set(allowed_check "model;input")
set(allowed_sort "model;input")
set(allowed_solve "model;input")
set(allowed_output "model;input")
set(allowed_run "model;input;check;sort;solve;output")
set(allowed_app "run/engine.h")
set(allowed_cli "run/engine.h")
set(folders model input check sort solve output run app cli)

if(NOT ROOT)
  message(FATAL_ERROR "layering.cmake: give the source tree as -DROOT=...")
endif()

set(wrong 0)
foreach(folder IN LISTS folders)
  file(GLOB files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"(([a-z_]+)/[^\"]*)\"")
        set(header ${CMAKE_MATCH_1})
        set(used ${CMAKE_MATCH_2})
        if(NOT used STREQUAL folder AND NOT used IN_LIST allowed_${folder}
           AND NOT header IN_LIST allowed_${folder} AND used IN_LIST folders)
          file(RELATIVE_PATH shown ${ROOT} ${file})
          message("${shown}:${number} includes ${used}/, which ${folder}/ may not use")
          math(EXPR wrong "${wrong} + 1")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(wrong GREATER 0)
  message(FATAL_ERROR "${wrong} includes run against the layering")
endif()
message("The includes keep the layering.")
