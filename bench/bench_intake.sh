#!/usr/bin/env bash
# The intake's figures, each against a named reference in the same run, on a
# quiet machine and again with a CPU-bound process busy beside them: a whole
# import of a 1,800-page PDF (tevilo-extract, which imports as the start
# screen does, on the intake's own pool) against pdftotext, of an EPUB
# with about 2 MB of text against pandoc (wall time and CPU time, medians of
# alternating runs: five of the PDF pair, whose lead is narrower, and three of
# the EPUB pair), and UTF-8 decoding of 10 MB against Qt's decoder.
# Exits non-zero when a target is missed.
set -uo pipefail
cd "$(dirname "$0")/.."
source bench/target.sh
build=${1:-build-bench}
bin=$build/bin
work=$build/bench-intake
mkdir -p "$work"
export QT_QPA_PLATFORM=offscreen
tmp=$(mktemp -d)
trap 'busy_core_stop; rm -rf "$tmp"' EXIT
for tool in pdftotext pandoc /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "  $tool is missing: run scripts/setup.sh --bench"; exit 1; }
done

[ -s "$work/book.pdf" ] || "$bin/intake_bench" make-pdf "$work/book.pdf" 1800 || exit 1
[ -s "$work/book.epub" ] || "$bin/intake_bench" make-epub "$work/book.epub" 2 || exit 1
echo "PDF: $(pdfinfo "$work/book.pdf" 2>/dev/null | grep Pages | tr -s ' '), $(stat -c %s "$work/book.pdf") bytes;" \
     "EPUB: $(stat -c %s "$work/book.epub") bytes"

# One run of a command: its wall time and its CPU time (user and system), in ms.
once() {
  local t0 t1
  t0=$EPOCHREALTIME
  /usr/bin/time -f "%U %S" -o "$tmp/cpu" "$@" >/dev/null 2>&1 || return 1
  t1=$EPOCHREALTIME
  awk -v a="$t0" -v b="$t1" '{ printf "%.1f %.1f\n", (b - a) * 1000, ($1 + $2) * 1000 }' "$tmp/cpu" | tail -1
}
# Compares ours (the first command) with the reference (after --), by turns.
# Prints "wall-ratio cpu-ratio ours-wall ours-cpu ref-wall ref-cpu"; the
# targets compare the times, so that a ratio a hair over its target is not
# rounded down onto it.
compare() {
  local runs=$1; shift
  local ours=() ref=()
  while [ "$1" != -- ]; do ours+=("$1"); shift; done
  shift; ref=("$@")
  once "${ours[@]}" >/dev/null; once "${ref[@]}" >/dev/null # warm-up
  : >"$tmp/ours"; : >"$tmp/ref"
  for _ in $(seq "$runs"); do
    once "${ours[@]}" >>"$tmp/ours" || return 1
    once "${ref[@]}" >>"$tmp/ref" || return 1
  done
  local ow oc rw rc
  ow=$(cut -d' ' -f1 "$tmp/ours" | median); oc=$(cut -d' ' -f2 "$tmp/ours" | median)
  rw=$(cut -d' ' -f1 "$tmp/ref" | median); rc=$(cut -d' ' -f2 "$tmp/ref" | median)
  awk -v ow="$ow" -v oc="$oc" -v rw="$rw" -v rc="$rc" \
    'BEGIN { printf "%.3f %.3f %.0f %.0f %.0f %.0f\n", ow / rw, (rc > 0 ? oc / rc : 0), ow, oc, rw, rc }'
}
pair() { # runs load name reference wall-limit cpu-limit ours... -- ref...
  local runs=$1 load=$2 name=$3 refname=$4 wl=$5 cl=$6; shift 6
  local r
  r=$(compare "$runs" "$@") || { echo "  $name failed to run"; missed=$((missed + 1)); return; }
  set -- $r
  target "$3 <= $wl * $5" "$name wall, $load" "tevilo-extract $3 ms, $refname $5 ms, medians of $runs: $1x (target <= ${wl}x)"
  target "$4 <= $cl * $6" "$name CPU, $load" "tevilo-extract $4 ms, $refname $6 ms, medians of $runs: $2x (target <= ${cl}x)"
}

# The import keeps at most 2,000,000 characters, and it stops reading a PDF's
# pages once its text is a little past that (the book's first 45 % or so);
# pdftotext reads them all. So the pair is the wait for an import against
# the reference tool's, the text kept being the same as pdftotext's first
# 2,000,000 characters.
for load in quiet busy; do
  if [ $load = busy ]; then busy_core_start; echo "with a CPU-bound process on the other core:"; else echo "quiet:"; fi
  # Other work on the machine skews both sides of a pair: say how much there was.
  echo "  load average before the pair: $(cut -d' ' -f1-3 /proc/loadavg)"
  # Quiet, the lead the PDF import is to keep: under half of pdftotext's
  # wall time (the pages are shared between two threads) and about half its
  # CPU time. Busy, the pair is there so that a regression under load shows.
  # Page for page the extraction does what pdftotext does (poppler's content
  # interpretation is nearly all of it), so the lead comes from the threads
  # and from the pages past the cap left unread.
  if [ $load = quiet ]; then pdf_wall=0.4 pdf_cpu=0.55; else pdf_wall=0.8 pdf_cpu=0.8; fi
  pair 5 "$load" "PDF 1,800 pages" pdftotext $pdf_wall $pdf_cpu \
    "$bin/tevilo-extract" "$work/book.pdf" -- pdftotext "$work/book.pdf" -
  pair 3 "$load" "EPUB" "pandoc -t plain" 0.2 0.2 \
    "$bin/tevilo-extract" "$work/book.epub" -- pandoc -f epub -t plain "$work/book.epub"
  busy_core_stop
done

out=$("$bin/intake_bench" --benchmark_filter=Utf8 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
      --benchmark_format=csv 2>/dev/null)
ours=$(echo "$out" | awk -F, '/BM_Utf8DecodeTevilo.*_median/ { print $3 }')
qt=$(echo "$out" | awk -F, '/BM_Utf8DecodeQt.*_median/ { print $3 }')
if [ -n "$ours" ] && [ -n "$qt" ]; then
  target "$ours <= $qt" "UTF-8 decoding of 10 MB" \
    "Tevilo $(printf %.2f "$ours") ms, Qt's decoder $(printf %.2f "$qt") ms: $(awk -v a="$ours" -v b="$qt" 'BEGIN { printf "%.2f", a / b }')x (target <= 1x)"
else
  echo "  UTF-8 decoding benchmark failed to run"; missed=$((missed + 1))
fi
[ $missed -eq 0 ]
