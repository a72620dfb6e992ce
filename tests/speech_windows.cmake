# SPDX-License-Identifier: GPL-3.0-or-later
# The system's speech on Windows (SAPI) and its screen reader flag, opened for real: under Wine,
# whatever Wine's SAPI has. Included from tests/CMakeLists.txt in the Windows build only.
add_executable(tst_speech_windows tst_speech_windows.cpp)
# The suite asks SAPI itself what this computer has, to know what the service must answer.
target_link_libraries(tst_speech_windows PRIVATE brenvik_speech Qt6::Test ole32)
# Under Wine a suite's report does not reach ctest through a pipe: written to a file, as the
# other suites' are.
add_test(NAME tst_speech_windows COMMAND tst_speech_windows
         -o "${suite_drive}${CMAKE_CURRENT_BINARY_DIR}/tst_speech_windows.report.txt,txt")
# It times calls in milliseconds and sets the system's screen reader flag for a moment: alone,
# not beside suites that load the machine or might read the flag. A call that hangs holds the
# suite up until its time limit, two minutes, ends it.
set_tests_properties(tst_speech_windows PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                     TIMEOUT 120 RUN_SERIAL TRUE)
