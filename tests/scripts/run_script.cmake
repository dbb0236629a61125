# Runs one driver script and compares its output with the expected text, exactly.
execute_process(COMMAND ${DRIVER} ${SCRIPT}
  OUTPUT_VARIABLE actual RESULT_VARIABLE rc ERROR_VARIABLE err)
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "Output differs from ${EXPECTED}\n--- expected\n${expected}--- actual\n${actual}--- stderr\n${err}")
endif()
# A script may show that errors are reported; the exit status follows from its output.
string(FIND "${expected}" "error: " has_error)
if(has_error EQUAL -1 AND NOT rc EQUAL 0)
  message(FATAL_ERROR "driver exited with ${rc}\n${err}")
endif()
if(NOT has_error EQUAL -1 AND NOT rc EQUAL 2)
  message(FATAL_ERROR "driver should exit with 2 after an error, got ${rc}")
endif()
