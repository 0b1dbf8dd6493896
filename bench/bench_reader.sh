#!/usr/bin/env bash
# The reader's running costs: CPU and repainted area during playback, frame
# times while the controls slide, and the UI thread and memory during a
# 10 MB import (a text it writes itself and an EPUB made here), the import
# both on a quiet machine and with a CPU-bound process busy beside it.
# Exits non-zero when any target is missed or a program fails.
set -uo pipefail
cd "$(dirname "$0")/.."
source bench/target.sh
b=${1:-build-bench}/bin
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-root}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR" 2>/dev/null
tmp=$(mktemp -d)
trap 'busy_core_stop; rm -rf "$tmp"' EXIT
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"

# Each program prints a "[held]" or "[MISSED]" line per target and exits 2
# when it misses one; any other non-zero exit is a failure to run.
status=0
run() {
  "$@" 2>"$tmp/err"
  local rc=$?
  if [ $rc -ne 0 ]; then
    status=1
    [ $rc -ne 2 ] && { echo "  $(basename "$1") failed (exit $rc):"; tail -3 "$tmp/err"; }
  fi
}
run "$b/bench_playback"
run "$b/bench_slide"
# An EPUB of about 9 MB of text (about 2 MB zipped), when the maker is built.
extra=()
if [ -x "$b/intake_bench" ] && "$b/intake_bench" make-epub "$tmp/book.epub" 9 >/dev/null 2>&1; then
  extra+=("$tmp/book.epub")
fi
run "$b/bench_import_ui" "${extra[@]}"
export BENCH_BUSY=1
busy_core_start
run "$b/bench_import_ui" "${extra[@]}"
busy_core_stop
unset BENCH_BUSY
exit $status
