# examples/gcmt_to_hash.py writes Global CMT events as HASH records (the README's Global CMT
# figures are re-run from its output); the fixture hash_date_line.txt must be its output for
# the fixture's ten events, byte for byte. Run by CTest as examples.gcmt_to_hash.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${PYTHON}" "${SCRIPT}" "${FIXTURES}/gcmt_m7_planes_axes.tsv"
          C052597D C052686C C081902C C081902A C061686B M010176A D050179A C040277A C082101B
          C090181B
  OUTPUT_FILE "${WORK}/hash_date_line.txt" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gcmt_to_hash.py failed: ${rc}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/hash_date_line.txt"
                        "${FIXTURES}/hash_date_line.txt" RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "gcmt_to_hash.py does not write the fixture hash_date_line.txt")
endif()
execute_process(COMMAND "${PYTHON}" "${SCRIPT}" "${FIXTURES}/gcmt_m7_planes_axes.tsv"
                OUTPUT_VARIABLE all RESULT_VARIABLE rc)
string(REGEX MATCHALL "\n" lines "${all}")
list(LENGTH lines n)
if(NOT rc EQUAL 0 OR NOT n EQUAL 467)
  message(FATAL_ERROR "gcmt_to_hash.py wrote ${n} records, not the table's 467 (status ${rc})")
endif()
file(REMOVE_RECURSE "${WORK}")
