# Where `cmake --install` puts Tevilo. The program goes to bin/; its own
# shared libraries (the engine; App, which the engine loads at start; the PDF
# reader, which the intake loads on the first PDF) go to a private folder under
# the library folder, found through an RPATH relative to the program or looked
# for relative to it, so the installed tree runs from any prefix.
include(GNUInstallDirs)

# The application's id: the desktop entry, the icon, the AppStream component
# and the Wayland app id all carry it.
set(TEVILO_APP_ID io.github.tevilo.Tevilo)
set(TEVILO_HOMEPAGE https://github.com/tevilo/tevilo)
# The day this version was released, for the AppStream metadata and the
# package's changelog.
set(TEVILO_RELEASE_DATE 2026-12-18)
set(TEVILO_SCREENSHOT_URL https://raw.githubusercontent.com/tevilo/tevilo/main/docs/screenshot.png)

set(TEVILO_INSTALL_PKGLIBDIR ${CMAKE_INSTALL_LIBDIR}/tevilo)
# The licences of what the program embeds.
set(TEVILO_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/tevilo)
# From the program's folder to the private library folder, e.g. ../lib/tevilo.
file(RELATIVE_PATH TEVILO_BIN_TO_PKGLIB
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/tevilo)

# The folders where the engine looks for App and the intake for the reader
# modules (src/common/LibraryFolders.h, which tevilo_common's include root
# reaches), for the targets that look.
add_library(tevilo_library_folders INTERFACE)
target_compile_definitions(tevilo_library_folders INTERFACE
  TEVILO_PKGLIB_FROM_BIN="${TEVILO_BIN_TO_PKGLIB}"
  TEVILO_LIBRARY_SOVERSION="${PROJECT_VERSION_MAJOR}")

# Shared libraries carry the project's version; the major number is the soname.
function(tevilo_versioned_library target)
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
endfunction()
