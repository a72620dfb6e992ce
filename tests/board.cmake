# SPDX-License-Identifier: GPL-3.0-or-later
# The built program at the classroom's board: the one-button board's hold, and the zoomed window.
foreach(mode whiteboard zoom)
    add_test(NAME program_board_${mode}
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/program_board.sh $<TARGET_FILE:brenvik> ${mode}
                     ${CMAKE_CURRENT_BINARY_DIR}/board-${mode})
    set_tests_properties(program_board_${mode} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endforeach()
