# Runs one test program in a program folder of its own that starts out
# missing, as on a machine where the programs never ran, on every run.
# -DROOT=<the test's program folder> -DPROGRAM=<the test executable>
file(REMOVE_RECURSE "${ROOT}")
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE rc)
if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "${PROGRAM}: ${rc}")
endif()
