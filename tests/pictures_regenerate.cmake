# SPDX-License-Identifier: GPL-3.0-or-later
# The committed pictures and click sound must be what paintpictures paints now: to the byte with
# the Qt that painted them, to within a few pixels with another.
add_test(NAME pictures_regenerate
    COMMAND ${CMAKE_COMMAND}
        -DPAINTER=$<TARGET_FILE:paintpictures>
        -DCOMPARER=$<TARGET_FILE:comparepictures>
        -DQT_VERSION=${Qt6_VERSION}
        -DASSETS=${PROJECT_SOURCE_DIR}/assets
        -DOUT=${CMAKE_CURRENT_BINARY_DIR}/pictures_regenerated
        -P ${PROJECT_SOURCE_DIR}/tools/CheckPaintedAssets.cmake)
set_tests_properties(pictures_regenerate PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                     TIMEOUT 120)
