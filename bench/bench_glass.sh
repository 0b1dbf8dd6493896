#!/usr/bin/env bash
# Times the glass panel: the blur alone and whole repaints of the reader's
# bottom panel, cached and cold. $1 is a Release build folder configured with
# -DTEVILO_BENCH=ON; further arguments go to Google Benchmark.
set -euo pipefail
build=${1:?usage: bench_glass.sh BUILD_DIR [benchmark flags]}
shift
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
exec "$build/bin/bench_glass" "$@"
