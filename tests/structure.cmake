# SPDX-License-Identifier: GPL-3.0-or-later
# How the source files include one another (no cycle, rooms one way, platform code in one room),
# that each names its licence, and that the translations keep up with the texts.
add_test(NAME include_structure
         COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/include_structure.py ${PROJECT_SOURCE_DIR})
set_tests_properties(include_structure PROPERTIES TIMEOUT 60)

# Every source file names its licence.
add_test(NAME licence_headers
         COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/licence_headers.py ${PROJECT_SOURCE_DIR})
set_tests_properties(licence_headers PROPERTIES TIMEOUT 60)

# Every translation complete against the program's texts as they are now.
add_test(NAME translations_complete
         COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/translations_check.py $<TARGET_FILE:Qt6::lupdate>
                 ${PROJECT_BINARY_DIR}/text_sources.txt ${PROJECT_SOURCE_DIR}/translations
                 ${BRENVIK_LUPDATE_OPTIONS})
set_tests_properties(translations_complete PROPERTIES TIMEOUT 120)
