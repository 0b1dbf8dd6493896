#!/usr/bin/env bash
# Chinese, Japanese and Thai read phrase by phrase: cutting 2,000,000
# characters of Japanese against Node.js with the budoux package, START
# READING on that text, and the reader's memory (bench_phrases.cpp says how).
# Exits non-zero on a miss.
set -uo pipefail
cd "$(dirname "$0")/.."
b=${1:-build-bench}/bin
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
"$b/bench_phrases"
