# Paints every picture and the click sound afresh and compares them byte for byte with the
# committed files, so a change to the painter cannot go in without its output, nor the reverse.
#   cmake -DPAINTER=<paintpictures> -DASSETS=<source>/assets -DOUT=<scratch dir> -P CheckPaintedAssets.cmake
foreach(required PAINTER ASSETS OUT)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "${required} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${PAINTER} ${OUT} RESULT_VARIABLE painted ERROR_VARIABLE errors)
if(NOT painted EQUAL 0)
    message(FATAL_ERROR "paintpictures failed (${painted}): ${errors}")
endif()

file(GLOB_RECURSE fresh RELATIVE ${OUT} ${OUT}/*)
file(GLOB committed RELATIVE ${ASSETS} ${ASSETS}/pictures/* ${ASSETS}/icons/* ${ASSETS}/*.wav)
list(SORT fresh)
list(SORT committed)
if(NOT fresh STREQUAL committed)
    message(FATAL_ERROR "The painted files and the committed files differ in name.\n"
                        "painted:   ${fresh}\ncommitted: ${committed}")
endif()

set(differing "")
foreach(name ${fresh})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${ASSETS}/${name}
                    RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
        list(APPEND differing ${name})
    endif()
endforeach()
if(differing)
    message(FATAL_ERROR "Painted afresh, these differ from the committed files: ${differing}\n"
                        "Run paintpictures <source>/assets (target paint_assets) and commit.")
endif()
list(LENGTH fresh count)
message(STATUS "All ${count} painted files match the committed ones.")
