#!/usr/bin/env bash
# Layout and paint time of one word at a 1440 px reading area, each figure
# also given as a ratio to a bare drawText of the word in the same family (the
# reference). Target: laying out and painting a word costs at most 4 times
# the bare drawText. Each figure is the median of eleven repetitions, taken
# in a shuffled order with the reference's, so that a spell of a slower
# machine falls on both sides of the ratio: with five, one spell that took
# two of a figure's five and none of its reference's moved the ratio from 3x
# to 4.8x.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
source bench/target.sh
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
gbench_json "$build/bin/bench_word" "$out" --benchmark_repetitions=11 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true || exit 1
python3 - "$out" <<'PY'
import json, sys
runs = [r for r in json.load(open(sys.argv[1]))["benchmarks"] if r.get("aggregate_name") == "median"]
for r in runs:
    r["name"] = r["run_name"]
runs.sort(key=lambda r: r["name"])
ref = {r["name"].split("/")[1]: r["real_time"] for r in runs if r["name"].startswith("BM_ReferenceDrawText")}
print(f'{"benchmark (median of 11)":40} {"time/word":>12} {"x drawText":>11}')
worst = 0.0
for r in runs:
    parts = r["name"].split("/")
    family = parts[1]
    t = r["real_time"]
    unit = r["time_unit"]
    ratio = t / ref[family] if family in ref else float("nan")
    if r["name"].startswith("BM_LayoutAndPaintWord"):
        worst = max(worst, ratio)
    print(f'{r["name"]:40} {t:9.2f} {unit:>2} {ratio:10.2f}x')
held = worst <= 4.0
print(f"  [{'held' if held else 'MISSED'}] word layout and paint: worst {worst:.2f}x a bare drawText (target <= 4x)")
sys.exit(0 if held else 1)
PY
