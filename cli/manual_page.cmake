# Writes mulvo-sort's manual page with help2man from the program's own
# --help and --version, so that it lists exactly the options the program
# takes, and compresses it the way Debian keeps manual pages.
#   cmake -DHELP2MAN=... -DPROGRAM=... -DINCLUDE=mulvo-sort.h2m -DOUTPUT=mulvo-sort.1.gz
#         -P manual_page.cmake
execute_process(
  COMMAND ${HELP2MAN} --no-info --section=1
          "--name=check a camp's grids and sort its campers into tracks"
          --include=${INCLUDE} ${PROGRAM}
  OUTPUT_VARIABLE page
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man could not read ${PROGRAM} --help")
endif()
# --help lists the exit statuses below the options; a manual page gives them
# a section of their own.
string(REPLACE ".SS \"Exit status:\"" ".SH \"EXIT STATUS\"" page "${page}")

string(REGEX REPLACE "\\.gz$" "" plain "${OUTPUT}")
file(WRITE ${plain} "${page}")
# -n: no name or time stamp inside, so the same page compresses the same.
execute_process(COMMAND gzip -9 -n -f ${plain} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${plain}")
endif()
