#!/usr/bin/env bash
# Runs every benchmark script in bench/ (bench_*.sh) with the build folder.
# A script that misses its target exits non-zero; the others still run, and
# the run as a whole then exits non-zero.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
status=0
for s in bench/bench_*.sh; do
  [ -f "$s" ] || continue
  echo "== $s"
  bash "$s" "$build" || status=1
done
exit $status
