# SPDX-License-Identifier: GPL-3.0-or-later
# The program as the README's commands build it carries Debian's hardening.
if(BRENVIK_HARDEN AND NOT BRENVIK_SANITIZE)
    add_test(NAME program_hardening
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/hardening_check.sh $<TARGET_FILE:brenvik>)
    set_tests_properties(program_hardening PROPERTIES TIMEOUT 60)
endif()
