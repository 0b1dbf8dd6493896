#!/usr/bin/env bash
# Times the glass panel: the blur alone and whole repaints of the reader's
# bottom panel, cached and cold, each beside drawing an image of the blur's
# size (the reference). Targets: a cached repaint within 2 ms, an eighth of a
# 60 Hz frame; a cold one (a new capture and blur) within one frame, 16.7 ms.
# $1 is a Release build folder configured with -DTEVILO_BENCH=ON.
set -uo pipefail
build=${1:?usage: bench_glass.sh BUILD_DIR}
source "$(dirname "$0")/target.sh"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
gbench_json "$build/bin/bench_glass" "$out" || exit 1
python3 - "$out" <<'PY'
import json, sys
runs = {r["name"]: r for r in json.load(open(sys.argv[1]))["benchmarks"]}
def ms(name):
    r = runs[name]
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[r["time_unit"]]
    return r["real_time"] * scale
ref = ms("BM_DrawImageReference_1200x420")
print(f"glass panel (reference: drawing a 1200x420 image {ref:.3f} ms)")
for name in ("BM_BoxBlur_1200x420_Sigma10", "BM_BoxBlur_1200x420_Sigma20"):
    print(f"  {name}: {ms(name):.2f} ms ({ms(name) / ref:.0f}x the reference)")
missed = 0
for name, what, limit in (("BM_GlassRepaint_1440x380_Cached", "glass repaint, cached", 2.0),
                          ("BM_GlassRepaint_1440x380_Cold", "glass repaint, cold", 16.7)):
    t = ms(name)
    held = t <= limit
    missed += not held
    print(f"  [{'held' if held else 'MISSED'}] {what}: {t:.2f} ms per repaint of 1440x380 "
          f"({t / ref:.1f}x the reference; target <= {limit} ms)")
sys.exit(1 if missed else 0)
PY
