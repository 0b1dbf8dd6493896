# Sourced by the bench_*.sh scripts. `target OK NAME DETAIL` prints one
# target's line in the form that bench/run.sh counts ("[held] NAME: DETAIL" or
# "[MISSED] NAME: DETAIL") and notes a miss in $missed; OK is an awk condition
# such as "1.21 <= 1.3". `busy_core_start` runs a CPU-bound process beside the
# measurement until `busy_core_stop`.
missed=0
target() {
  local ok=$1 name=$2 detail=$3
  if awk "BEGIN { exit !($ok) }"; then
    printf '  [held] %s: %s\n' "$name" "$detail"
  else
    printf '  [MISSED] %s: %s\n' "$name" "$detail"
    missed=$((missed + 1))
  fi
}
busy_pid=
busy_core_start() {
  ( while :; do :; done ) &
  busy_pid=$!
}
busy_core_stop() {
  if [ -n "$busy_pid" ]; then kill "$busy_pid" 2>/dev/null; wait "$busy_pid" 2>/dev/null; busy_pid=; fi
}
# `gbench_json BIN OUT [ARGS]` runs the Google Benchmark program BIN quietly
# (with any further Google Benchmark options), its results as JSON in the
# file OUT; when it fails it says so and returns 1.
gbench_json() {
  local bin=$1 out=$2 rc=0
  shift 2
  "$bin" --benchmark_format=json --benchmark_out="$out" --benchmark_out_format=json \
    --benchmark_min_time=0.2 "$@" >/dev/null || rc=$?
  [ "$rc" -eq 0 ] || { echo "${bin##*/} failed (exit $rc)"; return 1; }
}
# The median of the numbers on stdin.
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
