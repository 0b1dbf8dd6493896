#!/usr/bin/env bash
# A legacy text: reading, detecting and decoding just under 10 MB of
# Japanese in Shift_JIS as the import's worker does (intake_bench read-text),
# against the iconv command decoding the same file, medians of five in the
# same run. Target: at most twice the command's time. The UI thread's gap
# through the same import is watched by bench_reader.sh.
# Exits non-zero when the target is missed.
set -uo pipefail
cd "$(dirname "$0")/.."
source bench/target.sh
build=${1:-build-bench}
bin=$build/bin
work=$build/bench-intake
mkdir -p "$work"
export QT_QPA_PLATFORM=offscreen
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
command -v iconv >/dev/null || { echo "  iconv is missing"; exit 1; }

text=$work/book-shift_jis.txt
[ -s "$text" ] || "$bin/intake_bench" make-sjis "$text" || { echo "  intake_bench could not make the Shift_JIS text"; exit 1; }
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
# The command's wall time in ms, from its start to its end.
: >"$tmp/iconv"
iconv -f SHIFT_JIS -t UTF-8 "$text" >/dev/null || { echo "  iconv cannot decode the text"; exit 1; } # warm-up
for _ in 1 2 3 4 5; do
  t0=$EPOCHREALTIME
  iconv -f SHIFT_JIS -t UTF-8 "$text" >/dev/null
  t1=$EPOCHREALTIME
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f\n", (b - a) * 1000 }' >>"$tmp/iconv"
done
ref=$(median <"$tmp/iconv")
set -- $("$bin/intake_bench" read-text "$text" 5)
if [ $# -ne 3 ]; then
  echo "  the Shift_JIS text's decoding failed to run"
  exit 1
fi
target "$1 <= 2 * $ref" "Shift_JIS text of $(stat -c %s "$text") bytes read, detected and decoded" \
  "Tevilo $1 ms ($2 characters, taken as $3), iconv -f SHIFT_JIS $ref ms, medians of 5: $(awk -v a="$1" -v b="$ref" 'BEGIN { printf "%.2f", a / b }')x (target <= 2x)"
[ $missed -eq 0 ]
