# SPDX-License-Identifier: GPL-3.0-or-later
# Paints every picture and the click sound afresh and compares them with the committed files, so
# a change to the painter cannot go in without its output, nor the reverse. The committed files
# are the reference. With the Qt that painted them (assets/painted-with-qt) every file must match
# byte for byte; another Qt may rasterise an edge or a dither a few pixels differently, so there
# the pictures are compared pixel by pixel within a tight tolerance (COMPARER) and the click
# sound, which QPainter does not touch, still byte for byte.
#   cmake -DPAINTER=<paintpictures> -DCOMPARER=<comparepictures> -DQT_VERSION=<x.y.z>
#         -DASSETS=<source>/assets -DOUT=<scratch dir> -P CheckPaintedAssets.cmake
foreach(required PAINTER COMPARER QT_VERSION ASSETS OUT)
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

file(STRINGS ${ASSETS}/painted-with-qt painted_with LIMIT_COUNT 1)
set(exact_names ${fresh})
set(picture_names "")
if(NOT QT_VERSION VERSION_EQUAL painted_with)
    set(exact_names ${fresh})
    list(FILTER exact_names EXCLUDE REGEX "^(pictures|icons)/")
    set(picture_names ${fresh})
    list(FILTER picture_names INCLUDE REGEX "^(pictures|icons)/")
    message(STATUS "Painted with Qt ${QT_VERSION}, committed from Qt ${painted_with}: "
                   "pictures compared within a tolerance")
endif()

set(differing "")
foreach(name ${exact_names})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${ASSETS}/${name}
                    RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
        list(APPEND differing ${name})
    endif()
endforeach()
if(picture_names)
    execute_process(COMMAND ${COMPARER} ${OUT} ${ASSETS} ${picture_names}
                    RESULT_VARIABLE close ERROR_VARIABLE why)
    if(NOT close EQUAL 0)
        list(APPEND differing "${why}")
    endif()
endif()
if(differing)
    message(FATAL_ERROR "Painted afresh, these differ from the committed files: ${differing}\n"
                        "Run paintpictures <source>/assets (target paint_assets) and commit.")
endif()
list(LENGTH fresh count)
message(STATUS "All ${count} painted files match the committed ones.")
