# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built once per test run: only from the plain build, and run on its own
# (label "package"), since it compiles the program again.
if(NOT BRENVIK_SANITIZE)
    add_executable(theme_icon theme_icon.cpp)
    target_link_libraries(theme_icon PRIVATE Qt6::Gui)
    add_test(NAME package
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package_check.sh $<TARGET_FILE:theme_icon>
                     ${CMAKE_CURRENT_BINARY_DIR}/package_check)
    set_tests_properties(package PROPERTIES LABELS package SKIP_RETURN_CODE 77 TIMEOUT 3000)
endif()
