#!/usr/bin/env bash
# Installs a configured and built Tevilo build folder into a temporary prefix
# and checks what a user gets from it: every file in its place, libraries that
# resolve through the program's own relative RPATH, valid desktop metadata,
# and a program that starts from another folder with a file to open (a text,
# then a PDF, read through the installed PDF reader) and quits when told to.
#   scripts/check-install.sh BUILD_DIR
#   TEVILO_DEB=PACKAGE.deb scripts/check-install.sh BUILD_DIR
# also checks the Debian package as a distribution would (check-deb.sh).
set -euo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: check-install.sh BUILD_DIR}" && pwd)
id=io.github.tevilo.Tevilo

work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
prefix=$work/prefix
fail() { echo "check-install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

# Every installed file is the install's own: nothing points back at the build.
tevilo=$prefix/bin/Tevilo
[ -x "$tevilo" ] || fail "bin/Tevilo is missing"
# The lower-case command is the same program.
[ "$(readlink "$prefix/bin/tevilo")" = Tevilo ] || fail "bin/tevilo is not a link to Tevilo"
app=$(find "$prefix" -name 'libApp.so.*' -type f | head -n1)
engine=$(find "$prefix" -name 'libtevilo_engine.so.*' -type f | head -n1)
[ -n "$app" ] && [ -n "$engine" ] || fail "the App or engine library is missing"
# The PDF and EPUB readers, loaded on the first document of their kind, sit
# beside App.
pdf=$(find "$prefix" -name 'libtevilo_pdf.so.*' -type f | head -n1)
[ -n "$pdf" ] || fail "the PDF reader library is missing"
[ "$(dirname "$pdf")" = "$(dirname "$app")" ] || fail "the PDF reader is not beside App"
epub=$(find "$prefix" -name 'libtevilo_epub.so.*' -type f | head -n1)
[ -n "$epub" ] || fail "the EPUB reader library is missing"
[ "$(dirname "$epub")" = "$(dirname "$app")" ] || fail "the EPUB reader is not beside App"
for f in "$prefix/share/applications/$id.desktop" "$prefix/share/metainfo/$id.metainfo.xml" \
         "$prefix/share/icons/hicolor/scalable/apps/$id.svg" "$prefix/share/icons/hicolor/256x256/apps/$id.png" \
         "$prefix/share/doc/tevilo/budoux-LICENSE"; do
  [ -f "$f" ] || fail "${f#"$prefix"/} is missing"
done
# The interface's translations, one for each language.
[ "$(find "$prefix/share/tevilo/translations" -name 'tevilo_*.qm' | wc -l)" -eq 10 ] \
  || fail "share/tevilo/translations does not hold the ten translations"
for f in "$tevilo" "$app"; do
  runpath=$(readelf -d "$f" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p')
  case "$runpath" in
    '$ORIGIN'*) ;;
    *) fail "${f#"$prefix"/} has the search path '$runpath', not one relative to itself" ;;
  esac
done
for f in "$tevilo" "$app" "$engine" "$pdf" "$epub"; do
  deps=$(env -u LD_LIBRARY_PATH ldd "$f")
  if grep -q 'not found' <<<"$deps"; then
    grep 'not found' <<<"$deps" >&2
    fail "${f#"$prefix"/} has libraries that do not resolve"
  fi
done
# The program's libraries come from the prefix, not from the build.
# (ldd's output is taken whole first: grep -q stops reading at its match, and
# under pipefail the writer's broken pipe would fail the check at random.)
deps=$(env -u LD_LIBRARY_PATH ldd "$tevilo")
grep -q "libtevilo_engine.so.* => $prefix/" <<<"$deps" \
  || fail "bin/Tevilo does not find the installed engine"

grep -qx 'Exec=Tevilo %f' "$prefix/share/applications/$id.desktop" || fail "the desktop entry does not pass the file"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$id.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null \
    || { appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >&2; fail "the metainfo is not valid"; }
fi

# Started from another folder with a relative file name, offscreen, and told
# to end with SIGTERM, on which it ends cleanly. A sanitizer build's leak
# report is not what this checks.
mkdir "$work/elsewhere"
printf 'Call me Ishmael.\n' > "$work/elsewhere/note.txt"
# A one-page PDF without a cross-reference table, which the reader rebuilds.
printf '%s\n' '%PDF-1.4' '1 0 obj <</Type/Catalog/Pages 2 0 R>> endobj' \
  '2 0 obj <</Type/Pages/Kids[3 0 R]/Count 1>> endobj' \
  '3 0 obj <</Type/Page/Parent 2 0 R/MediaBox[0 0 300 100]/Contents 4 0 R/Resources <</Font <</F1 5 0 R>>>>>> endobj' \
  '4 0 obj <</Length 46>> stream' 'BT /F1 12 Tf 10 50 Td (Call me Ishmael.) Tj ET' 'endstream endobj' \
  '5 0 obj <</Type/Font/Subtype/Type1/BaseFont/Helvetica>> endobj' 'trailer <</Root 1 0 R>>' '%%EOF' \
  > "$work/elsewhere/note.pdf"
cp "$scripts/fixtures/note.epub" "$work/elsewhere/note.epub"
"$tevilo" --version | grep -q '^Tevilo ' || fail "--version printed nothing"
cd "$work/elsewhere"
# Starts the installed program on FILE, waits until the installed library
# LIB is mapped into it, lets it work a second, checks that no library named
# like UNUSED (if given) is mapped, and tells it to quit.
start_with() {
  local file=$1 lib=$2 unused=${3:-}
  env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
    "$tevilo" "$file" >"$work/out" 2>"$work/err" &
  pid=$!
  for _ in $(seq 1 100); do
    grep -q "$prefix/.*$lib" "/proc/$pid/maps" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$pid" 2>/dev/null || { cat "$work/err" >&2; fail "the installed program ended at start with $file"; }
  grep -q "$prefix/.*$lib" "/proc/$pid/maps" || fail "the installed program did not load the installed $lib with $file"
  sleep 1
  kill -0 "$pid" 2>/dev/null || { cat "$work/err" >&2; fail "the installed program ended while importing $file"; }
  if [ -n "$unused" ] && grep -q "$unused" "/proc/$pid/maps"; then
    fail "the installed program mapped $unused with $file"
  fi
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "the installed program did not end cleanly when told to (status $status)"
  if grep -v '^QStandardPaths: ' "$work/err" | grep -q .; then
    cat "$work/err" >&2
    fail "the installed program wrote to the console with $file"
  fi
}
# It is up once the installed App is mapped into the process. A text needs
# neither reader nor the libraries they bring (poppler, libzip), which come
# with the first document of their kind.
start_with note.txt libApp.so 'libtevilo_pdf\|libpoppler\|libtevilo_epub\|libzip'
# A PDF or an EPUB maps the installed reader, which a text leaves alone.
start_with note.pdf libtevilo_pdf.so
start_with note.epub libtevilo_epub.so
echo "check-install: the installed Tevilo runs ($(cd "$prefix" && find . -type f | wc -l) files)"

# The Debian package, when one is named (make test builds it and names it).
if [ -n "${TEVILO_DEB:-}" ]; then
  bash "$scripts/check-deb.sh" "$TEVILO_DEB"
else
  echo "check-install: no package named in TEVILO_DEB, so the package check is left out"
fi
