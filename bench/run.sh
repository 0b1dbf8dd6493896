#!/usr/bin/env bash
# Runs every benchmark script in bench/ (bench_*.sh) with the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
export QT_QPA_PLATFORM=offscreen
for s in bench/bench_*.sh; do
  [ -f "$s" ] || continue
  echo "== $s"
  bash "$s" "$build"
done
