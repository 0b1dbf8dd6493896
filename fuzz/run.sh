#!/usr/bin/env bash
# fuzz/run.sh BUILD SECONDS: writes the seeds, then runs each fuzz target for
# SECONDS on its own corpus (kept in BUILD/fuzz-corpus between runs). Crashes
# land in BUILD/fuzz-findings/<target>/. Exits non-zero when a target fails.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-60}
bin=$build/bin
seeds=$build/fuzz-seeds
corpus=$build/fuzz-corpus
findings=$build/fuzz-findings
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

"$bin/fuzz_seeds" "$seeds"
status=0
for target in fuzz_sniff fuzz_utf8 fuzz_text fuzz_words fuzz_html fuzz_epub fuzz_pdf; do
  mkdir -p "$corpus/$target" "$findings/$target"
  cp -n "$seeds/$target"/* "$corpus/$target/" 2>/dev/null || true
  start=$(date +%s)
  "$bin/$target" "$corpus/$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
      -max_len=262144 -artifact_prefix="$findings/$target/" -print_final_stats=1 \
      >"$findings/$target.log" 2>&1
  rc=$?
  end=$(date +%s)
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$findings/$target.log" | grep -o '[0-9]*$')
  cov=$(grep -o 'cov: [0-9]*' "$findings/$target.log" | tail -1)
  echo "$target: $((end - start)) s, ${runs:-?} runs, ${cov:-cov: ?}, exit $rc"
  if [ $rc -ne 0 ]; then
    status=1
    grep -m5 -E 'ERROR|SUMMARY|Test unit written' "$findings/$target.log"
  fi
done
exit $status
