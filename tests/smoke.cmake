# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real X server, driven with real input; and the same pupil on Wayland, in
# a Weston nested in the X server, natively and through Weston's Xwayland.
add_test(NAME smoke_xvfb
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/smoke.sh $<TARGET_FILE:brenvik> ${CMAKE_CURRENT_BINARY_DIR}/smoke)
set_tests_properties(smoke_xvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
foreach(platform wayland xwayland)
    add_test(NAME smoke_${platform}
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/smoke.sh $<TARGET_FILE:brenvik>
                     ${CMAKE_CURRENT_BINARY_DIR}/smoke-${platform} ${platform} ${BRENVIK_APP_ID})
    set_tests_properties(smoke_${platform} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
endforeach()
