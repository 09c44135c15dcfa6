#!/usr/bin/env bash
# Fuzzes the grid readers and the whole check and sort runs, then the
# workbook readers, each for a number of seconds (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DMULVO_FUZZ=ON -DMULVO_SANITIZE=ON -DMULVO_BUILD_APP=OFF -DMULVO_BUILD_TESTS=OFF
cmake --build build-fuzz -j"$(nproc)" --target grid_readers_fuzz workbook_fuzz
mkdir -p build-fuzz/corpus build-fuzz/workbook-corpus
./build-fuzz/fuzz/grid_readers_fuzz -max_total_time="$seconds" -max_len=4096 -timeout=10 -artifact_prefix=build-fuzz/ \
  -rss_limit_mb=2048 build-fuzz/corpus fuzz/seeds
# The saved workbooks are the seeds: the fuzzer starts from real zips, and
# from their grid parts stored uncompressed, so that its changes reach the XML.
./build-fuzz/fuzz/workbook_fuzz -max_total_time="$seconds" -max_len=32768 -timeout=10 \
  -artifact_prefix=build-fuzz/workbook- -rss_limit_mb=2048 build-fuzz/workbook-corpus \
  tests/input/fixtures/workbooks fuzz/workbook_seeds
