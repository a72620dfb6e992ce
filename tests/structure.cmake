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

# The program's own translations of Qt's words: the same phrases of Qt's in every language, each
# one translated.
add_test(NAME qt_translations_complete
         COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/qt_translations_check.py
                 ${PROJECT_SOURCE_DIR}/translations $<TARGET_FILE:Qt6::lconvert>
                 $<TARGET_FILE:Qt6::qtpaths>)
set_tests_properties(qt_translations_complete PROPERTIES TIMEOUT 60)
