# The session of examples/, run exactly as the README's first command runs it: a copy of the
# folder, its outputs of any earlier run removed, then `tavrin < start.txt` in it. The command
# file examples/session.txt is the only copy there is, so this test follows every change to it.
#
#   cmake -DTAVRIN=<binary> -DEXAMPLES=<examples dir> -DWORK=<scratch dir> -P examples_session.cmake
#
# Expected figures, computed from the catalogue's columns, not from a run:
#   awk '$10>=0 && $10<=10' examples/scedc_hash_2018_sample.txt | wc -l   -> 149 of 224 events
#   149 events at 20 nets a page -> 8 pages, the last holding events 141 to 149.

foreach(v TAVRIN EXAMPLES WORK)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "examples_session.cmake needs -D${v}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(COPY "${EXAMPLES}/" DESTINATION "${WORK}")
file(GLOB old_ps "${WORK}/*.ps")
file(REMOVE ${old_ps} "${WORK}/table.txt" "${WORK}/sish.txt" "${WORK}/pslib7_ini.txt")

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${TAVRIN}"
  WORKING_DIRECTORY "${WORK}"
  INPUT_FILE "${WORK}/start.txt"
  OUTPUT_FILE "${WORK}/stdout.txt"
  ERROR_VARIABLE errs
  RESULT_VARIABLE status
  TIMEOUT 100)

set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

if(NOT status STREQUAL "0")
  fail("exit status ${status}, expected 0")
endif()
if(NOT errs STREQUAL "")
  fail("standard error not empty:\n${errs}")
endif()

file(READ "${WORK}/stdout.txt" out)
# A command file whose answers slipped against the questions shows up as an error or warning
# frame (an unreadable answer, a file that could not be opened): the session must have none.
foreach(frame "***                ERROR                ***"
              "///               WARNING               ///")
  string(FIND "${out}" "${frame}" at)
  if(NOT at EQUAL -1)
    fail("an error or warning frame in the console output: ${frame}")
  endif()
endforeach()
foreach(line
    " | Nb of data |        224 |        149 |"
    " TABULATED HASH ORIGINAL ORDER"
    " NUMBER OF SAVED DATA =    149"
    " PLOTTING Page 8/8                           "
    " Data 141 -> 149                    "
    " nb of meridians =    7"
    " nb of parallels =    7"
    " PLOTTING STRESS DIRECTIONS"
    " PLOTTING LAT LONG CONTOURS"
    " input file coast_socal_i.gshhs5           closed"
    " Command file session.txt closed"
    " @ PROGRAM tavrin")
  string(FIND "${out}" "${line}\n" at)
  if(at EQUAL -1)
    fail("console line missing: '${line}'")
  endif()
endforeach()

# The table: its name line, the headings, one line per event; the stress-axis table: one
# header (one map run), one line per event.
foreach(f table.txt sish.txt sheet.ps map.ps)
  if(NOT EXISTS "${WORK}/${f}")
    fail("${f} not written")
  endif()
endforeach()
if(EXISTS "${WORK}/table.txt")
  file(STRINGS "${WORK}/table.txt" rows)
  list(LENGTH rows n)
  if(NOT n EQUAL 151)
    fail("table.txt has ${n} lines, expected 2 + 149")
  endif()
endif()
if(EXISTS "${WORK}/sish.txt")
  file(STRINGS "${WORK}/sish.txt" rows)
  list(LENGTH rows n)
  list(GET rows 0 head)
  if(NOT n EQUAL 150)
    fail("sish.txt has ${n} lines, expected 1 + 149")
  endif()
  if(NOT head STREQUAL "       Date       Time Latitu Longitu Depth Strik  Dip  Rake S1_azi S1_pl S2_azi S2_pl S3_azi S3_pl Sv AzSHmx")
    fail("sish.txt header: '${head}'")
  endif()
endif()
if(EXISTS "${WORK}/sheet.ps")
  file(STRINGS "${WORK}/sheet.ps" pages REGEX "^%%Pages: +[0-9]")
  if(NOT pages MATCHES "^%%Pages: +8$")
    fail("sheet.ps: '${pages}', expected the trailer's page count 8")
  endif()
endif()

# Every PostScript file through Ghostscript, as the dialogue runner does, when it is installed.
find_program(GS gs)
if(GS)
  file(GLOB ps_files "${WORK}/*.ps")
  foreach(ps ${ps_files})
    execute_process(
      COMMAND "${GS}" -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage "${ps}"
      OUTPUT_VARIABLE gs_out ERROR_VARIABLE gs_out RESULT_VARIABLE gs_status)
    if(NOT gs_status STREQUAL "0" OR gs_out MATCHES "Error")
      fail("Ghostscript on ${ps}: status ${gs_status}\n${gs_out}")
    endif()
  endforeach()
endif()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "example session in ${WORK}:\n${failures}")
endif()
message(STATUS "example session: all checks hold (${WORK})")
