# SPDX-License-Identifier: GPL-3.0-or-later
# The laboratory window in a real X server under each window manager: where it is first seen,
# and Qt's idea of its position against the server's.
add_executable(placement_x11 placement_x11.cpp)
target_link_libraries(placement_x11 PRIVATE brenvik_forms brenvik_workbench brenvik_assets
                      Qt6::Test PkgConfig::XCB)
foreach(manager none openbox weston)
    add_test(NAME placement_x11_${manager}
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/placement.sh $<TARGET_FILE:placement_x11> ${manager})
    set_tests_properties(placement_x11_${manager} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endforeach()
