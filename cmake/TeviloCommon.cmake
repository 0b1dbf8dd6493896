# One target carries the language level, the warnings and Qt's strictness
# defines, and the headers of src/common that every layer may use (the stop
# flag, the freed-memory helper); every Tevilo target links it.
add_library(tevilo_common INTERFACE)
target_include_directories(tevilo_common INTERFACE ${CMAKE_SOURCE_DIR}/src/common)
target_compile_features(tevilo_common INTERFACE cxx_std_20)
target_compile_options(tevilo_common INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(tevilo_common INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
# Debian's hardening, as dpkg-buildflags gives it to a package: fortified
# calls, the stack protector, a read-only relocation table bound at start.
# The Debian package is built with it (make deb).
option(TEVILO_HARDENING "Build with Debian's hardening flags" OFF)
if(TEVILO_HARDENING)
  target_compile_options(tevilo_common INTERFACE
    -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat -Werror=format-security)
  target_link_options(tevilo_common INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()
if(TEVILO_SANITIZE)
  target_compile_options(tevilo_common INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tevilo_common INTERFACE -fsanitize=address,undefined)
endif()

# Adds every source of the listed folders (relative to the current source dir)
# to TARGET; each folder keeps one class per header and source pair.
function(tevilo_glob_sources target)
  foreach(dir IN LISTS ARGN)
    file(GLOB _srcs CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    target_sources(${target} PRIVATE ${_srcs})
  endforeach()
endfunction()
