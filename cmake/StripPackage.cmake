# Run by CPack on the package's staging folder, after the install and before
# the package is made (CPACK_PRE_BUILD_SCRIPTS): takes out of every ELF file
# what Debian's own packages leave out too, the compilers' .comment and .note
# sections (CPack's stripping keeps them).
if(NOT CPACK_TEMPORARY_INSTALL_DIRECTORY OR NOT IS_DIRECTORY "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
  message(FATAL_ERROR "StripPackage: no staging folder (CPACK_TEMPORARY_INSTALL_DIRECTORY)")
endif()
if(NOT CPACK_TEVILO_STRIP)
  message(FATAL_ERROR "StripPackage: CPACK_TEVILO_STRIP names no strip program")
endif()
file(GLOB_RECURSE _files LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
set(_stripped 0)
foreach(f IN LISTS _files)
  if(IS_SYMLINK "${f}")
    continue()
  endif()
  file(READ "${f}" _magic LIMIT 4 HEX)
  if(NOT _magic STREQUAL "7f454c46")
    continue()
  endif()
  execute_process(COMMAND "${CPACK_TEVILO_STRIP}" --remove-section=.comment --remove-section=.note "${f}"
                  RESULT_VARIABLE _status ERROR_VARIABLE _error)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "StripPackage: ${CPACK_TEVILO_STRIP} failed on ${f}: ${_error}")
  endif()
  math(EXPR _stripped "${_stripped} + 1")
endforeach()
message(STATUS "StripPackage: took .comment and .note out of ${_stripped} ELF files")
