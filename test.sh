#!/usr/bin/env bash
# Builds everything and runs every test: the plain build (GUI tests under a
# virtual display; the benchmarks are built, not run, so they keep up with
# the engine), short fuzzing runs (the grid readers with the whole check and
# sort runs, then the workbook readers), then the engine suite under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --test
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMULVO_BUILD_APP=ON -DMULVO_BUILD_TESTS=ON \
  -DMULVO_BUILD_BENCH=ON
cmake --build build -j"$jobs"
(cd build && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$jobs")

scripts/fuzz.sh 20

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DMULVO_SANITIZE=ON -DMULVO_BUILD_APP=OFF
cmake --build build-asan -j"$jobs"
(cd build-asan && ctest --output-on-failure -j"$jobs")
