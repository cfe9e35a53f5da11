# Shared compile settings for every target of ours. WINDOW_FREE marks a library that does not
# link Qt Widgets: it also gets the conversion warnings, which guard the 16-bit arithmetic of the
# examination that lives there (the time left, the points, VB's Integer overflow).
function(qv_target_settings target)
  cmake_parse_arguments(ARG "WINDOW_FREE" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Woverloaded-virtual)
  if(ARG_WINDOW_FREE)
    target_compile_options(${target} PRIVATE -Wconversion -Wsign-conversion)
  endif()
  if(QV_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(QV_SANITIZE)
    # Every report ends the process, so no test can pass over one.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined
      -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all)
  endif()
endfunction()

# A subsystem folder is a library of window-free rules, NAME_core (Qt Core, the files directly
# in the folder), and its windows/ subfolder the library NAME_windows (Qt Widgets). A folder
# without files of one kind has no library of that kind.
function(qv_subsystem name)
  cmake_parse_arguments(ARG "" "" "CORE_DEPS;WINDOWS_DEPS" ${ARGN})
  file(GLOB core_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB window_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/windows/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/windows/*.h)
  if(core_files)
    add_library(${name}_core STATIC ${core_files})
    target_include_directories(${name}_core PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name}_core PUBLIC exam ${ARG_CORE_DEPS})
    qv_target_settings(${name}_core WINDOW_FREE)
  endif()
  if(window_files)
    add_library(${name}_windows STATIC ${window_files})
    target_link_libraries(${name}_windows PUBLIC exam widgets pictures ${ARG_WINDOWS_DEPS})
    if(core_files)
      target_link_libraries(${name}_windows PUBLIC ${name}_core)
    endif()
    qv_target_settings(${name}_windows)
  endif()
endfunction()
