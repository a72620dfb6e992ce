# The committed pictures and click sound must be exactly what paintpictures paints now.
add_test(NAME pictures_regenerate
    COMMAND ${CMAKE_COMMAND}
        -DPAINTER=$<TARGET_FILE:paintpictures>
        -DASSETS=${PROJECT_SOURCE_DIR}/assets
        -DOUT=${CMAKE_CURRENT_BINARY_DIR}/pictures_regenerated
        -P ${PROJECT_SOURCE_DIR}/tools/CheckPaintedAssets.cmake)
set_tests_properties(pictures_regenerate PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                     TIMEOUT 120)
