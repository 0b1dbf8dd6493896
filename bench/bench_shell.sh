#!/usr/bin/env bash
# The shell's benchmarks: word splitting against Node.js, clock precision,
# and start-up beside a bare Qt Widgets window.
set -uo pipefail
b=${1:-build-bench}/bin
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

"$b/bench_split"
"$b/bench_clock"

startup() {
  local best="" rss=""
  for i in 1 2 3 4 5; do
    local t0 out t1
    t0=$(date +%s.%N)
    out=$("$b/bench_startup" "$@")
    t1=$(echo "$out" | awk '{print $2}')
    rss=$(echo "$out" | awk '{print $4}')
    local ms
    ms=$(awk -v a="$t0" -v b="$t1" 'BEGIN{printf "%.3f", (b-a)*1000}')
    if [ -z "$best" ] || awk -v m="$ms" -v b="$best" 'BEGIN{exit !(m<b)}'; then best=$ms; fi
  done
  printf '%.1f ms to first frame (best of 5), %s kB resident' "$best" "$rss"
}
echo "start-up: Tevilo $(startup); bare Qt Widgets window $(startup --bare)"
