#!/usr/bin/env bash
# Runs every benchmark script in bench/ (bench_*.sh) with the build folder.
# Each prints its figures beside their references and targets, one line per
# target ("[held] ..." or "[MISSED] ..."), and exits non-zero on a miss; the
# others still run. The run ends with one summary line and exits non-zero
# when a target was missed or a benchmark failed to run.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
echo "load before the run: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
failed=()
for s in bench/bench_*.sh; do
  [ -f "$s" ] || continue
  echo "== $s"
  out=$(mktemp)
  bash "$s" "$build" 2>&1 | tee "$out"
  rc=${PIPESTATUS[0]}
  cat "$out" >> "$log"
  # A script that stops without naming a miss has crashed or could not run.
  if [ "$rc" -ne 0 ] && ! grep -q '^ *\[MISSED\]' "$out"; then
    failed+=("$(basename "$s" .sh) (exit $rc)")
  fi
  rm -f "$out"
done
held=$(grep -c '^ *\[held\]' "$log")
# Names hold commas ("PDF 1,800 pages wall, quiet"): the list is split by semicolons.
misses=$(grep '^ *\[MISSED\]' "$log" | sed 's/^ *\[MISSED\] \([^:]*\):.*/\1/' | paste -sd ';' - | sed 's/;/; /g')
total=$((held + $(grep -c '^ *\[MISSED\]' "$log")))
echo "summary: $held of $total targets held; missed: ${misses:-none}; failed to run: ${failed[*]:-none}"
[ -z "$misses" ] && [ ${#failed[@]} -eq 0 ]
