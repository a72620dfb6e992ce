# The real program in a real X server, driven with real input.
add_test(NAME smoke_xvfb
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/smoke.sh $<TARGET_FILE:brenvik> ${CMAKE_CURRENT_BINARY_DIR}/smoke)
set_tests_properties(smoke_xvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
