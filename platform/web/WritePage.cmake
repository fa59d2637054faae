# Writes the site's page: index.html with its loader script made smaller by terser and without its
# comments, since the page comes first on every load and a slow network waits for all of it.
#   cmake -DPAGE=index.html -DOUTPUT=site/index.html -DTERSER=terser -P WritePage.cmake
file(READ ${PAGE} page)
string(FIND "${page}" "<script>\n" start)
string(FIND "${page}" "</script>" end REVERSE)
if(start EQUAL -1 OR end EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no loader script")
endif()
math(EXPR from "${start} + 9")
math(EXPR length "${end} - ${from}")
string(SUBSTRING "${page}" ${from} ${length} script)
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(WRITE ${folder}/loader.tmp.js "${script}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${TERSER} ${folder}/loader.tmp.js
    --compress --mangle
  OUTPUT_VARIABLE small
  RESULT_VARIABLE failed)
file(REMOVE ${folder}/loader.tmp.js)
if(failed)
  message(FATAL_ERROR "terser could not read the loader script of ${PAGE}")
endif()
string(SUBSTRING "${page}" 0 ${from} before)
string(SUBSTRING "${page}" ${end} -1 after)
# A comment is taken out up to its end; one that held a ">" would be left in, harmless.
string(REGEX REPLACE "<!--[^>]*-->\n?" "" before "${before}")
string(REGEX REPLACE "<!--[^>]*-->\n?" "" after "${after}")
file(WRITE ${OUTPUT} "${before}${small}${after}")
