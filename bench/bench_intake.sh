#!/usr/bin/env bash
# The intake's figures, each against a named reference in the same run:
# a whole import of a 1,800-page PDF (tevilo-extract) against pdftotext, of
# an EPUB with about 2 MB of text against pandoc, and UTF-8 decoding of 10 MB
# against Qt's decoder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
bin=$build/bin
work=$build/bench-intake
mkdir -p "$work"
export QT_QPA_PLATFORM=offscreen

[ -s "$work/book.pdf" ] || "$bin/intake_bench" make-pdf "$work/book.pdf" 1800
[ -s "$work/book.epub" ] || "$bin/intake_bench" make-epub "$work/book.epub" 2
echo "PDF: $(pdfinfo "$work/book.pdf" 2>/dev/null | grep Pages || true), $(stat -c %s "$work/book.pdf") bytes"
echo "EPUB: $(stat -c %s "$work/book.epub") bytes"

# The import caps its text at 2,000,000 characters; the extraction before the
# cap is whole, so the timing compares like with like.
hyperfine -N --warmup 1 --runs 5 \
  -n tevilo-extract "$bin/tevilo-extract $work/book.pdf" \
  -n pdftotext "pdftotext $work/book.pdf -"
hyperfine -N --warmup 1 --runs 5 \
  -n tevilo-extract "$bin/tevilo-extract $work/book.epub" \
  -n "pandoc -t plain" "pandoc -f epub -t plain $work/book.epub"
"$bin/intake_bench" --benchmark_filter=Utf8 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
