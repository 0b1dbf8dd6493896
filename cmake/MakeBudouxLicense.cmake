# Writes the licence that goes with BudouX's models, which the core embeds:
# the npm package ships no LICENSE or NOTICE file, only its licence's name in
# package.json and the notice at the head of each source, so the file is the
# package's name and version, that notice, and the Apache License 2.0 itself.
#   tevilo_budoux_license(PACKAGE_DIR APACHE_TEXT OUT)
function(tevilo_budoux_license package apache out)
  file(READ ${package}/package.json _manifest)
  string(JSON _version GET "${_manifest}" version)
  string(JSON _license GET "${_manifest}" license)
  if(NOT _license STREQUAL "Apache-2.0")
    message(FATAL_ERROR "budoux ${_version} is under ${_license}, not Apache-2.0: its licence file needs a new look")
  endif()
  file(READ ${package}/dist/parser.js _source)
  if(NOT _source MATCHES "/\\*\\*\n \\* @license\n(( \\*[^\n]*\n)+) \\*/")
    message(FATAL_ERROR "No licence notice at the head of ${package}/dist/parser.js")
  endif()
  # The comment's lines without their " * " lead.
  set(_notice "\n${CMAKE_MATCH_1}")
  string(REPLACE "\n * " "\n" _notice "${_notice}")
  string(REPLACE "\n *\n" "\n\n" _notice "${_notice}")
  string(REPLACE "\n *\n" "\n\n" _notice "${_notice}")
  string(STRIP "${_notice}" _notice)
  file(READ ${apache} _apache)
  file(WRITE ${out}.tmp
    "BudouX ${_version} (the npm package budoux, https://github.com/google/budoux)\n"
    "Tevilo embeds its phrase models for Japanese (ja), Thai (th) and Simplified\n"
    "Chinese (zh-hans), turned into tables of its own at build time.\n\n"
    "${_notice}\n\n${_apache}")
  file(RENAME ${out}.tmp ${out})
endfunction()
