# Run by CPack once the Debian package is made (CPACK_POST_BUILD_SCRIPTS).
# CPack counts every symbolic link in Installed-Size as a copy of the file it
# points to (the libraries' version links, bin/tevilo), so the package says it
# takes far more than it does. Here the package is opened, Installed-Size set
# to what its files take as dpkg-gencontrol counts it (each file's size
# rounded up to whole KiB; a link, a folder, 1 KiB), and the package made
# again by dpkg-deb with the same files.
find_program(_dpkg_deb dpkg-deb REQUIRED)
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(_root "${CPACK_TOPLEVEL_DIRECTORY}/installed-size")
  file(REMOVE_RECURSE "${_root}")
  execute_process(COMMAND ${_dpkg_deb} -R "${deb}" "${_root}" RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "PackageInstalledSize: dpkg-deb could not open ${deb}")
  endif()
  file(GLOB_RECURSE _entries LIST_DIRECTORIES true "${_root}/*")
  set(_kib 0)
  foreach(entry IN LISTS _entries)
    if(entry MATCHES "^${_root}/DEBIAN(/|$)")
      continue()
    endif()
    if(IS_SYMLINK "${entry}" OR IS_DIRECTORY "${entry}")
      math(EXPR _kib "${_kib} + 1")
    else()
      file(SIZE "${entry}" _bytes)
      math(EXPR _kib "${_kib} + (${_bytes} + 1023) / 1024")
    endif()
  endforeach()
  file(READ "${_root}/DEBIAN/control" _control)
  string(REGEX REPLACE "Installed-Size: [0-9]+" "Installed-Size: ${_kib}" _control "${_control}")
  file(WRITE "${_root}/DEBIAN/control" "${_control}")
  execute_process(COMMAND ${_dpkg_deb} --root-owner-group -b "${_root}" "${deb}"
                  RESULT_VARIABLE _status OUTPUT_QUIET)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "PackageInstalledSize: dpkg-deb could not make ${deb} again")
  endif()
  file(REMOVE_RECURSE "${_root}")
  message(STATUS "PackageInstalledSize: ${deb} takes ${_kib} KiB")
endforeach()
