# Turns README.md into the installed manual README.html: the body from cmark-gfm (with its table
# extension, as the README has tables) inside a small HTML page.
# Usage: cmake -DCMARK=... -DINPUT=README.md -DOUTPUT=README.html -P make_manual.cmake
execute_process(COMMAND ${CMARK} --extension table --extension autolink -t html ${INPUT}
                OUTPUT_VARIABLE body RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmark-gfm failed on ${INPUT}: ${result}")
endif()
file(WRITE ${OUTPUT}.part
  "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
  "<title>RG4 manual</title>\n"
  "<style>body{font-family:sans-serif;max-width:60em;margin:2em auto;padding:0 1em}"
  "pre{background:#f4f4f4;padding:.5em;overflow:auto}"
  "table{border-collapse:collapse}td,th{border:1px solid #aaa;padding:.2em .5em}</style>\n"
  "</head>\n<body>\n${body}</body>\n</html>\n")
file(RENAME ${OUTPUT}.part ${OUTPUT})
