#!/usr/bin/env bash
# Installs a configured and built Tevilo build folder into a temporary prefix
# and checks what a user gets from it: every file in its place, libraries that
# resolve through the program's own relative RPATH, valid desktop metadata,
# and a program that starts from another folder with a file to open and
# quits when told to.
#   scripts/check-install.sh BUILD_DIR
set -euo pipefail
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
app=$(find "$prefix" -name 'libApp.so.*' -type f | head -n1)
engine=$(find "$prefix" -name 'libtevilo_engine.so.*' -type f | head -n1)
[ -n "$app" ] && [ -n "$engine" ] || fail "the App or engine library is missing"
for f in "$prefix/share/applications/$id.desktop" "$prefix/share/metainfo/$id.metainfo.xml" \
         "$prefix/share/icons/hicolor/scalable/apps/$id.svg" "$prefix/share/icons/hicolor/256x256/apps/$id.png"; do
  [ -f "$f" ] || fail "${f#"$prefix"/} is missing"
done
for f in "$tevilo" "$app"; do
  runpath=$(readelf -d "$f" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p')
  case "$runpath" in
    '$ORIGIN'*) ;;
    *) fail "${f#"$prefix"/} has the search path '$runpath', not one relative to itself" ;;
  esac
done
for f in "$tevilo" "$app" "$engine"; do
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

# Started from another folder with a relative file name, offscreen. A sanitizer
# build's leak report at a signal's end is not what this checks.
mkdir "$work/elsewhere"
printf 'Call me Ishmael.\n' > "$work/elsewhere/note.txt"
"$tevilo" --version | grep -q '^Tevilo ' || fail "--version printed nothing"
cd "$work/elsewhere"
env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
  "$tevilo" note.txt >"$work/out" 2>"$work/err" &
pid=$!
# It is up once the installed App is mapped into the process.
for _ in $(seq 1 100); do
  grep -q "$prefix/.*libApp.so" "/proc/$pid/maps" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null || { cat "$work/err" >&2; fail "the installed program ended at start"; }
grep -q "$prefix/.*libApp.so" "/proc/$pid/maps" || fail "the installed program did not load the installed App"
sleep 1
kill -0 "$pid" 2>/dev/null || { cat "$work/err" >&2; fail "the installed program ended while importing"; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 143 ] || fail "the installed program did not quit when told to (status $status)"
if grep -v '^QStandardPaths: ' "$work/err" | grep -q .; then
  cat "$work/err" >&2
  fail "the installed program wrote to the console"
fi
echo "check-install: the installed Tevilo runs ($(cd "$prefix" && find . -type f | wc -l) files)"
