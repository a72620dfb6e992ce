# SPDX-License-Identifier: GPL-3.0-or-later
# The built program itself: how it ends without a display, and what it touches on a real one.
add_test(NAME program_nodisplay
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/program_nodisplay.sh $<TARGET_FILE:brenvik>)
# Its explanations are read in English here; the languages have a test of their own.
set_tests_properties(program_nodisplay PROPERTIES TIMEOUT 180 ENVIRONMENT LANGUAGE=en)

add_test(NAME program_strace
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/program_strace.sh $<TARGET_FILE:brenvik>
                 ${CMAKE_CURRENT_BINARY_DIR}/program_strace)
set_tests_properties(program_strace PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)

add_test(NAME program_window_manager
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window_manager.sh $<TARGET_FILE:brenvik>)
set_tests_properties(program_window_manager PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)

add_test(NAME program_idle
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/program_idle.sh $<TARGET_FILE:brenvik>
                 ${CMAKE_CURRENT_BINARY_DIR}/program_idle)
set_tests_properties(program_idle PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)

add_test(NAME program_commandline
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/program_commandline.sh $<TARGET_FILE:brenvik>)
set_tests_properties(program_commandline PROPERTIES TIMEOUT 120 ENVIRONMENT LANGUAGE=en)
