# The manual page, the changelog and the copyright file, installed with the
# program, and the Debian package that `make deb` builds from an install of
# a Release build (`cpack -G DEB` in that build folder).
if(APPLE)
  return()
endif()

find_program(GZIP_PROGRAM gzip REQUIRED)
# gzip -n: no name or time stamp inside, so the same input gives the same file.
function(tevilo_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${GZIP_PROGRAM} -9n -c ${source} > ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()
tevilo_gzip(${CMAKE_SOURCE_DIR}/docs/tevilo.1 ${CMAKE_BINARY_DIR}/Tevilo.1.gz)
tevilo_gzip(${CMAKE_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_target(tevilo_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/Tevilo.1.gz ${CMAKE_BINARY_DIR}/changelog.gz)
# The lower-case command's page is the same page.
file(CREATE_LINK Tevilo.1.gz ${CMAKE_BINARY_DIR}/tevilo.1.gz SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/Tevilo.1.gz ${CMAKE_BINARY_DIR}/tevilo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${TEVILO_INSTALL_DOCDIR})

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE _deb_arch OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_QUIET)
if(NOT _deb_arch)
  set(_deb_arch amd64)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tevilo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tevilo developers")
set(CPACK_PACKAGE_CONTACT "The Tevilo developers <tevilo@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "speed reader that shows a text one word at a time")
set(CPACK_PACKAGE_DESCRIPTION "Tevilo shows a text one word at a time at a fixed focus point, each word's
anchor letter on that point, at 60 to 1000 words per minute. Paste or type a
text, or import a TXT, Markdown, PDF or EPUB document. It reads Moby-Dick
when no text is given, works offline and keeps nothing between runs.")
set(CPACK_DEBIAN_FILE_NAME tevilo_${PROJECT_VERSION}_${_deb_arch}.deb)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${_deb_arch})
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TEVILO_HOMEPAGE})
# Every library the program, App, the engine and the PDF module need, found by
# dpkg-shlibdeps; the private libraries are looked up in the build's own lib/.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
# Qt's own translations, which its file dialog speaks in the desktop's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# A native window on Wayland, and fonts for emoji, Chinese, Japanese and
# Thai, which the reading fonts lack.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-noto-color-emoji, fonts-noto-cjk, fonts-thai-tlwg")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_STRIP_FILES ON)
# CPack's stripping leaves the compilers' .comment and .note sections in.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/StripPackage.cmake)
set(CPACK_TEVILO_STRIP ${CMAKE_STRIP})
# CPack counts each symbolic link as a copy of its file in Installed-Size.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/PackageInstalledSize.cmake)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
include(CPack)
