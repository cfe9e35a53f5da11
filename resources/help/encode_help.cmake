# Copies the help sources (UTF-8, for editing) into WORK in code page 936, the encoding a help
# file of language 0x804 is read in: the contents list, the index, the project file and the
# pages, whose charset declaration is changed to match. A character without a code in 936 fails
# the build rather than turning into a question mark.
find_program(ICONV iconv REQUIRED)
file(REMOVE_RECURSE ${WORK})
file(GLOB_RECURSE sources RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(relative IN LISTS sources)
  if(relative STREQUAL "CMakeLists.txt" OR relative MATCHES "\\.cmake$")
    continue()
  endif()
  get_filename_component(folder ${WORK}/${relative} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  if(NOT relative MATCHES "\\.(hhc|hhk|hhp|html)$")
    file(COPY_FILE ${SOURCE}/${relative} ${WORK}/${relative})
    continue()
  endif()
  file(READ ${SOURCE}/${relative} text)
  string(REPLACE "charset=utf-8" "charset=gb2312" text "${text}")
  file(WRITE ${WORK}/${relative}.utf8 "${text}")
  execute_process(COMMAND ${ICONV} -f UTF-8 -t CP936 ${WORK}/${relative}.utf8
    OUTPUT_FILE ${WORK}/${relative} RESULT_VARIABLE failed ERROR_VARIABLE why)
  file(REMOVE ${WORK}/${relative}.utf8)
  if(failed)
    message(FATAL_ERROR "help/${relative} cannot be written in code page 936: ${why}")
  endif()
endforeach()
