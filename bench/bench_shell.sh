#!/usr/bin/env bash
# The shell's benchmarks: word splitting against Node.js; the clock, quiet
# and with the other core busy; start-up and memory beside a bare Qt Widgets
# window. Start-up is timed on a real X server: the display in BENCH_DISPLAY,
# or an Xvfb that this script starts and stops. Start-up targets: the first
# frame on screen within 1.8 times the bare window's, resident memory at the
# start screen within 1.5 times its, and the reader on the default text
# within 10 MB above the start screen. STARTUP_ONLY=1 runs start-up and
# memory alone. Exits non-zero on a miss.
set -uo pipefail
cd "$(dirname "$0")/.."
source bench/target.sh
b=${1:-build-bench}/bin
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
xvfb_pid=
trap 'busy_core_stop; [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null' EXIT
status=0
check() { # runs a program; 2 is a named miss, anything else a failure
  "$@"
  local rc=$?
  [ $rc -ne 0 ] && status=1
  [ $rc -ne 0 ] && [ $rc -ne 2 ] && echo "  $(basename "$1") failed (exit $rc)"
}

if [ -z "${STARTUP_ONLY:-}" ]; then
  QT_QPA_PLATFORM=offscreen check "$b/bench_split"
  QT_QPA_PLATFORM=offscreen check "$b/bench_clock"
  busy_core_start
  QT_QPA_PLATFORM=offscreen BENCH_BUSY=1 check "$b/bench_clock"
  busy_core_stop
fi

# Start-up: alternating runs of the bare window and Tevilo, each exec'd with
# the moment of its exec in TEVILO_EXEC_AT; the medians are compared. Each
# run starts half a second after the last one ended (STARTUP_SETTLE): run
# straight after one another, every program paid for the last one's ending
# (its memory let go, the X server dropping its window), Tevilo's own ending
# most, which fell on the bare window's runs, and made Tevilo look closer to
# the bare window than it is (1.2x instead of 1.45x).
# The X server runs as a desktop's does, on from one program to the next
# (-noreset): by default Xvfb starts itself afresh whenever its last client
# leaves, so every run met a server with nothing in its memory and paid for
# that on its first frame (the bare window's frame reached the screen 30 ms
# after it was flushed, against 5 ms on a server that runs on). The first
# frame counts once the server has drawn it into the window, which is when
# a user sees it; the moment the program had flushed it is printed beside.

display=${BENCH_DISPLAY:-}
if [ -z "$display" ] && command -v Xvfb >/dev/null; then
  for n in $(seq 90 99); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    if [ -S "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
    kill "$xvfb_pid" 2>/dev/null; xvfb_pid=
  done
fi
platform=xcb
if [ -z "$display" ]; then
  platform=offscreen
  echo "  no X server (set BENCH_DISPLAY or install Xvfb): start-up on the offscreen platform"
fi
runs=${STARTUP_RUNS:-21}
tmp=$(mktemp -d)
for i in $(seq "$runs"); do
  for who in bare tevilo; do
    if [ $who = bare ]; then prog=("$b/bench_bare_window"); else prog=("$b/bench_startup" --reader); fi
    sleep "${STARTUP_SETTLE:-0.5}"
    ( export TEVILO_EXEC_AT=$EPOCHREALTIME DISPLAY=$display QT_QPA_PLATFORM=$platform; exec "${prog[@]}" ) \
      >>"$tmp/$who" 2>/dev/null || echo "  $who start-up run $i failed"
  done
done
field() { awk -v k="$2" '{ for (i = 1; i < NF; i++) if ($i == k && $(i + 1) > 0) print $(i + 1) }' "$tmp/$1" | median; }
bm=$(field bare mapped-ms); bf=$(field bare frame-ms); bs=$(field bare shown-ms); bk=$(field bare rss-kb)
tm=$(field tevilo mapped-ms); tf=$(field tevilo frame-ms); ts=$(field tevilo shown-ms); tk=$(field tevilo rss-kb)
rk=$(field tevilo reader-rss-kb)
rm -rf "$tmp"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
echo "start-up on $platform ${display:-}, medians of $runs alternating runs; load $(cut -d' ' -f1-3 /proc/loadavg):"
echo "  window mapped: Tevilo $tm ms, bare Qt window $bm ms ($(ratio "$tm" "$bm")x)"
echo "  first frame flushed by the program: Tevilo $tf ms, bare Qt window $bf ms ($(ratio "$tf" "$bf")x)"
# The targets compare the figures themselves, not their rounded ratios.
target "$ts <= 1.8 * $bs" "start-up to first frame" \
  "Tevilo $ts ms, bare Qt window $bs ms from exec to the first frame on screen: $(ratio "$ts" "$bs")x (target <= 1.8x)"
target "$tk <= 1.5 * $bk" "memory at the start screen" \
  "Tevilo $((tk / 1024)) MB resident with the default text loaded, bare Qt window $((bk / 1024)) MB: $(ratio "$tk" "$bk")x (target <= 1.5x)"
target "$rk - $tk <= 10240" "memory in the reader" \
  "$((rk / 1024)) MB resident in the reader on the default text, $(((rk - tk) / 1024)) MB above the start screen (target <= 10 MB above)"
[ $missed -gt 0 ] && status=1
exit $status
