#!/usr/bin/env bash
# The reader's running costs: CPU and repainted area during playback, frame
# times while the controls slide, and the UI thread and memory during a
# 10 MB import (a text it writes itself and an EPUB made here).
set -uo pipefail
b=${1:-build-bench}/bin
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-root}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR" 2>/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"

# Each program exits 2 when it misses its target; the figures are the
# result, so a miss is named here and the other benchmarks still run.
missed=()
"$b/bench_playback" 2>/dev/null || missed+=(playback)
"$b/bench_slide" 2>/dev/null || missed+=(slide)
# An EPUB of about 9 MB of text (about 2 MB zipped), when the maker is built.
extra=()
if [ -x "$b/intake_bench" ] && "$b/intake_bench" make-epub "$tmp/book.epub" 9 >/dev/null 2>&1; then
  extra+=("$tmp/book.epub")
fi
"$b/bench_import_ui" "${extra[@]}" 2>/dev/null || missed+=(import)
if [ ${#missed[@]} -gt 0 ]; then echo "targets missed: ${missed[*]}"; fi
