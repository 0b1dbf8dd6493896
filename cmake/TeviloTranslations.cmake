# The interface's translations: translations/tevilo_<language>.ts, kept in the
# repository, made into .qm files by Qt's lrelease at build time. They go to
# translations/ beside bin/ in the build tree and to the data folder's
# tevilo/translations when installed; the program looks in both, relative to
# itself (src/host/Translations.cpp). Debian 12 ships lrelease without Qt's
# LinguistTools CMake package, so it is run directly.
find_program(TEVILO_LRELEASE NAMES lrelease lrelease-qt6
  HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} /usr/lib/qt6/bin
  NO_DEFAULT_PATH)
find_program(TEVILO_LRELEASE NAMES lrelease lrelease-qt6 REQUIRED)

set(TEVILO_INSTALL_TRANSLATIONSDIR ${CMAKE_INSTALL_DATADIR}/tevilo/translations)
file(RELATIVE_PATH TEVILO_BIN_TO_TRANSLATIONS
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/tevilo/translations)

file(GLOB _ts_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/tevilo_*.ts)
set(_qm_files)
foreach(ts IN LISTS _ts_files)
  get_filename_component(_name ${ts} NAME_WE)
  set(_qm ${CMAKE_BINARY_DIR}/translations/${_name}.qm)
  add_custom_command(OUTPUT ${_qm}
    COMMAND ${TEVILO_LRELEASE} -silent ${ts} -qm ${_qm}
    DEPENDS ${ts}
    COMMENT "Making the translation ${_name}.qm"
    VERBATIM)
  list(APPEND _qm_files ${_qm})
endforeach()
add_custom_target(tevilo_qm ALL DEPENDS ${_qm_files})
install(FILES ${_qm_files} DESTINATION ${TEVILO_INSTALL_TRANSLATIONSDIR})
