#!/usr/bin/env bash
# Starts the built program as a Wayland client with a small text to import,
# on a headless weston of its own, and checks that it shows its window, gets
# through the import and is still running, then tells it to quit.
#   tests/host/start-on-wayland.sh PROGRAM
# Exits 77 (ctest's skip) when weston is not installed.
#
# How the test knows where the program is: Tevilo prints nothing, so the
# compositor is asked instead. weston logs every Wayland request of its
# clients (the "proto" scope), so the log shows the window appear (a toplevel
# with Tevilo's app id) and each frame the program hands over (a surface
# commit). While the import runs the loading overlay draws frame after frame;
# once the text is in place the start screen is still, and the program
# commits nothing more. So the import is taken as done once the program has
# shown frames and then been quiet for a while, and a program that never goes
# quiet (an overlay that never goes away) fails. A plain wait would have had
# to guess how long the import takes on a slow machine.
#
# It then ends the program with SIGTERM, as a session's end does: the program
# ends as closing its window ends it, with status 0, and a sanitizer build
# then runs LeakSanitizer on the way out. Any other status, a sanitizer report
# (a leak on the ending path among them) or an earlier end fails.
set -uo pipefail
program=${1:?usage: start-on-wayland.sh PROGRAM}
command -v weston >/dev/null || { echo "weston is not installed: skipped"; exit 77; }

work=$(mktemp -d)
chmod 700 "$work"
weston_pid=
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  if [ -n "$weston_pid" ]; then
    kill -TERM "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "start-on-wayland: $*" >&2
  for f in err weston.out; do
    [ -s "$work/$f" ] && { echo "--- $f" >&2; tail -n 40 "$work/$f" >&2; }
  done
  exit 1
}
# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# A private runtime folder and socket, so that no desktop's compositor is met.
export XDG_RUNTIME_DIR=$work
socket=wayland-tevilo-test
log=$work/weston.log
weston --backend=headless-backend.so --use-pixman --no-config --socket=$socket \
  --logger-scopes=log,proto --log="$log" >"$work/weston.out" 2>&1 &
weston_pid=$!
wait_for 100 test -S "$work/$socket" || fail "weston did not start"

printf 'Call me Ishmael. Some years ago, never mind how long precisely.\n' >"$work/note.txt"
# Full allocation stacks, so that the leak suppressions can name Qt's frames.
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland ASAN_OPTIONS="${ASAN_OPTIONS:-}:fast_unwind_on_malloc=0" \
  "$program" "$work/note.txt" >"$work/out" 2>"$work/err" &
pid=$!

running() { kill -0 "$pid" 2>/dev/null; }
ended() {
  local status=0
  wait "$pid" || status=$?
  pid=
  fail "the program ended $1 (status $status)"
}

# The window: the client that names Tevilo's app id, and a buffer on screen.
client=
window_shown() {
  running || return 0
  [ -n "$client" ] || client=$(sed -n 's/.*client \(0x[0-9a-f]*\) rq xdg_toplevel@[0-9]*\.set_app_id("io\.github\.tevilo\.Tevilo").*/\1/p' "$log" | head -n1)
  [ -n "$client" ] && grep -q "client $client rq wl_surface@[0-9]*\.attach(wl_buffer" "$log"
}
wait_for 600 window_shown || fail "no window within a minute"
running || ended "before its window showed"

# Quiet: no commit from the program in the last 1.5 s.
commits() { grep -c "client $client rq wl_surface@[0-9]*\.commit()" "$log"; }
last=$(commits)
quiet=0
for _ in $(seq 600); do
  sleep 0.1
  running || ended "during the import"
  now=$(commits)
  if [ "$now" = "$last" ]; then
    quiet=$((quiet + 1))
    [ $quiet -ge 15 ] && break
  else
    quiet=0
    last=$now
  fi
done
[ $quiet -ge 15 ] || fail "the program kept drawing for a minute: the import did not end"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program did not end cleanly on SIGTERM (status $status)"
if grep -qE 'Sanitizer|runtime error:' "$work/err"; then
  fail "a sanitizer reported a fault"
fi
echo "start-on-wayland: Tevilo showed its window on Wayland, imported the text and ended on SIGTERM ($last frames)"
