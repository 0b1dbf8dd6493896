#!/usr/bin/env bash
# Checks a Debian package of Tevilo as a distribution would: lintian finds no
# error or warning, its Installed-Size is what its files take, its binaries
# carry no .comment section, dpkg installs it into this machine, the desktop's triggers index its
# desktop entry and icons, the installed program starts offscreen with a file
# and ends cleanly, and dpkg removes it again without a trace.
#   check-deb.sh PACKAGE.deb        (as root)
set -euo pipefail
deb=$(realpath "$1")
fail() { echo "check-deb: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "installing the package needs root"
app_id=io.github.tevilo.Tevilo

work=$(mktemp -d)
cleanup() {
  dpkg -r tevilo >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

# Lintian, with its pedantic tags, finds no error and no warning. Lintian
# runs as root here, which it only warns about itself.
lintian --pedantic --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --pedantic --fail-on error,warning --tag-display-limit 0 "$deb" >/dev/null 2>&1 || fail "lintian reported errors or warnings"

# What dpkg is told the package takes is what its files take, in KiB (as
# dpkg-gencontrol counts: each file rounded up to whole KiB, a link as one).
declared=$(dpkg-deb -f "$deb" Installed-Size)
mkdir -p "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
counted=$(find "$work/unpacked" -mindepth 1 \( -type f -printf '%s\n' -o -printf '1024\n' \) \
  | awk '{ kib += int(($1 + 1023) / 1024) } END { print kib }')
[ "$declared" -eq "$counted" ] || fail "Installed-Size says $declared KiB where the files take $counted"
# No binary keeps the compilers' .comment section.
while IFS= read -r -d '' f; do
  if [ "$(head -c 4 "$f" | od -An -tx1 | tr -d ' ')" = 7f454c46 ] && readelf -S "$f" | grep -q '\.comment'; then
    fail "${f#"$work/unpacked"} has a .comment section"
  fi
done < <(find "$work/unpacked" -type f -print0)
[ "$(readlink "$work/unpacked/usr/bin/tevilo")" = Tevilo ] || fail "usr/bin/tevilo is not a link to Tevilo"

icon_cache=/usr/share/icons/hicolor/icon-theme.cache
touch -d '2000-01-01' "$work/before"
[ ! -e "$icon_cache" ] || touch -d '2000-01-01' "$icon_cache"
DEBIAN_FRONTEND=noninteractive dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i failed"; }

# The triggers of desktop-file-utils and gtk-update-icon-cache ran.
grep -q "$app_id.desktop" /usr/share/applications/mimeinfo.cache || fail "the desktop database does not list $app_id.desktop"
grep -q 'application/epub+zip=.*'"$app_id" /usr/share/applications/mimeinfo.cache || fail "EPUB files are not offered to Tevilo"
[ "$icon_cache" -nt "$work/before" ] || fail "the icon cache was not rebuilt"
[ -f /usr/share/tevilo/translations/tevilo_de.qm ] || fail "the translations are not installed"
dpkg-deb -f "$deb" Depends | grep -q 'qt6-translations-l10n' || fail "the package does not depend on Qt's translations"
man -w Tevilo >/dev/null 2>&1 || [ -f /usr/share/man/man1/Tevilo.1.gz ] || fail "no manual page"
tevilo --version | grep -q '^Tevilo ' || fail "the tevilo command does not answer --version"

# The installed program, from another folder, with a document; it must be
# running after the import and end at once when asked (SIGTERM, as a session
# ending sends it).
printf 'Call me Ishmael. Some years ago, never mind how long precisely.\n' >"$work/book.txt"
(cd "$work" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" exec /usr/bin/Tevilo book.txt) >"$work/run.log" 2>&1 &
pid=$!
sleep 3
kill -0 "$pid" 2>/dev/null || { cat "$work/run.log"; fail "the installed program did not keep running"; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
# It ends on SIGTERM as closing its window ends it: status 0.
[ "$status" -eq 0 ] || { cat "$work/run.log"; fail "the installed program ended with status $status"; }
grep -qiE 'error|cannot|could not' "$work/run.log" && { cat "$work/run.log"; fail "the installed program complained"; }

dpkg -r tevilo >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -r failed"; }
[ ! -e /usr/bin/Tevilo ] || fail "/usr/bin/Tevilo is left after removal"
! grep -q "$app_id.desktop" /usr/share/applications/mimeinfo.cache || fail "the desktop database still lists Tevilo"
echo "check-deb: $(basename "$deb") passes lintian, installs, starts, and removes cleanly"
