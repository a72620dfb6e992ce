# SPDX-License-Identifier: GPL-3.0-or-later
# The pupils' sheets on the real program: copies started with --worksheet under one account, each
# case in a private display, home and D-Bus session of its own, so that they run side by side.
foreach(case two_copies killed signals x_connection_lost wheel pdf)
    add_test(NAME program_sheets_${case}
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/sheets.sh $<TARGET_FILE:brenvik> ${case})
    set_tests_properties(program_sheets_${case} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endforeach()
# Where the lab and the sheet open: side by side on a wide screen, the sheet narrower on a small
# one; bare (frames are client areas) and framed by a window manager.
foreach(screen 1366x768 1024x768)
    foreach(manager none openbox)
        add_test(NAME program_sheets_places_${screen}_${manager}
                 COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/sheets.sh $<TARGET_FILE:brenvik> places
                         ${screen} ${manager})
        set_tests_properties(program_sheets_places_${screen}_${manager} PROPERTIES
                             SKIP_RETURN_CODE 77 TIMEOUT 120)
    endforeach()
endforeach()
