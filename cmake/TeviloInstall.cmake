# Where `cmake --install` puts Tevilo. The program goes to bin/; its own two
# shared libraries (the engine and App, which the engine loads at start) go to
# a private folder under the library folder, found through an RPATH relative
# to the program, so the installed tree runs from any prefix.
include(GNUInstallDirs)

# The application's id: the desktop entry, the icon, the AppStream component
# and the Wayland app id all carry it.
set(TEVILO_APP_ID io.github.tevilo.Tevilo)
set(TEVILO_HOMEPAGE https://github.com/tevilo/tevilo)
set(TEVILO_SCREENSHOT_URL https://raw.githubusercontent.com/tevilo/tevilo/main/docs/screenshot.png)

set(TEVILO_INSTALL_PKGLIBDIR ${CMAKE_INSTALL_LIBDIR}/tevilo)
# From the program's folder to the private library folder, e.g. ../lib/tevilo.
file(RELATIVE_PATH TEVILO_BIN_TO_PKGLIB
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/tevilo)

# Shared libraries carry the project's version; the major number is the soname.
function(tevilo_versioned_library target)
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
endfunction()
