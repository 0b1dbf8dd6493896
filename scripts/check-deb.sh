#!/usr/bin/env bash
# Checks a Debian package of Tevilo as a distribution would: lintian finds no
# error, dpkg installs it into this machine, the desktop's triggers index its
# desktop entry and icons, the installed program starts offscreen with a file
# and ends cleanly, and dpkg removes it again without a trace.
#   check-deb.sh PACKAGE.deb        (as root)
set -euo pipefail
deb=$(realpath "$1")
fail() { echo "check-deb: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "installing the package needs root"
app_id=io.github.tevilo.Tevilo

# Lintian runs as root here, which it only warns about.
lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error --tag-display-limit 0 "$deb" >/dev/null 2>&1 || fail "lintian reported errors"

work=$(mktemp -d)
cleanup() {
  dpkg -r tevilo >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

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
