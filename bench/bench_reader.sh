#!/usr/bin/env bash
# The reader's and the start screen's costs as a person meets them: CPU,
# repainted area and wake-ups during playback, frame times while the controls slide, the
# longest stall that one enormous word causes, and the UI thread's longest
# gap during the import of a 10 MB text (in UTF-8, and in Shift_JIS), of an EPUB with 9 MB of text and of
# a 1,800-page PDF, and at START READING on 2,000,000 characters, those on a
# quiet machine and again with a CPU-bound process busy beside them.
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
run "$b/bench_wakeups"
run "$b/bench_slide"
run "$b/bench_longword"
# The documents the UI thread is watched through: an EPUB of about 9 MB of
# text (about 2 MB zipped), and the 1,800-page PDF that bench_intake.sh reads
# too, kept in the build folder.
work=${1:-build-bench}/bench-intake
mkdir -p "$work"
[ -s "$work/book.pdf" ] || "$b/intake_bench" make-pdf "$work/book.pdf" 1800 >/dev/null 2>&1 \
  || { echo "  intake_bench could not make the PDF"; exit 1; }
"$b/intake_bench" make-epub "$tmp/book.epub" 9 >/dev/null 2>&1 \
  || { echo "  intake_bench could not make the EPUB"; exit 1; }
# And a Japanese text of just under 10 MB in Shift_JIS, detected and decoded
# on the import's worker.
[ -s "$work/book-shift_jis.txt" ] || "$b/intake_bench" make-sjis "$work/book-shift_jis.txt" >/dev/null 2>&1 \
  || { echo "  intake_bench could not make the Shift_JIS text"; exit 1; }
docs=("$work/book-shift_jis.txt" "$tmp/book.epub" "$work/book.pdf")
run "$b/bench_ui_thread" "${docs[@]}"
export BENCH_BUSY=1
busy_core_start
run "$b/bench_ui_thread" "${docs[@]}"
busy_core_stop
unset BENCH_BUSY
exit $status
