# SPDX-License-Identifier: GPL-3.0-or-later
# The built program read through AT-SPI by a real client, in its own D-Bus session and Xvfb.
add_test(NAME program_atspi
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/atspi.sh $<TARGET_FILE:brenvik>)
set_tests_properties(program_atspi PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
# The same, with the worksheet beside the laboratory, filled in by the keyboard as well.
add_test(NAME program_atspi_worksheet
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/atspi.sh $<TARGET_FILE:brenvik> --worksheet)
set_tests_properties(program_atspi_worksheet PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
# The program started in each language a desktop or --lang asks for, its names read the same way.
add_test(NAME program_atspi_languages
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/atspi.sh $<TARGET_FILE:brenvik> --languages)
set_tests_properties(program_atspi_languages PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
# From a Greek start, each language chosen on the tool panel with the lamp lit: every name read
# in the new language, the bench's pixels and the sheet's entries as they were.
add_test(NAME program_atspi_language_button
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/atspi.sh $<TARGET_FILE:brenvik> --language-button)
set_tests_properties(program_atspi_language_button PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
# The voice of the real program beside a speech service of the test's own: off by default, on
# with --voice, held off for a running screen reader until the pupil presses its button.
add_test(NAME program_atspi_voice
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/speech_service.sh running
                 ${CMAKE_CURRENT_SOURCE_DIR}/atspi.sh $<TARGET_FILE:brenvik> --voice)
set_tests_properties(program_atspi_voice PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
