# Runs the console grid program end to end (lattice, gridding, reading back) and checks that the
# program is linked without the Qt Widgets library. Called by CTest with -DPROGRAM= -DWORK=.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run expected_output)
  execute_process(COMMAND "${PROGRAM}" ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${ARGN} failed (${rc}): ${err}")
  endif()
  if(expected_output AND NOT out MATCHES "${expected_output}")
    message(FATAL_ERROR "${PROGRAM} ${ARGN} printed \"${out}\", expected ${expected_output}")
  endif()
endfunction()

file(WRITE "${WORK}/points.xyz" "0 0 10\n4 0 20\n0 4 30\n4,4,40\n")
run("" lattice 0 1 5 0 1 5 "${WORK}/lattice.VnGrd")
run("nodes 5x5" info "${WORK}/lattice.VnGrd")
run("" grid "${WORK}/lattice.VnGrd" "${WORK}/points.xyz" "${WORK}/gridded.VnGrd")
# The corners sit on the points; every node has a value between them.
run("nodes 5x5 nulls 0 z 10\\.\\.40\n" info "${WORK}/gridded.VnGrd")

find_program(LDD ldd REQUIRED)
execute_process(COMMAND "${LDD}" "${PROGRAM}" RESULT_VARIABLE rc OUTPUT_VARIABLE libs)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed")
endif()
if(libs MATCHES "libQt6Widgets")
  message(FATAL_ERROR "${PROGRAM} is linked with Qt Widgets:\n${libs}")
endif()
if(NOT libs MATCHES "libQt6Core")
  message(FATAL_ERROR "ldd shows no Qt libraries for ${PROGRAM}; the check would prove nothing:\n${libs}")
endif()
