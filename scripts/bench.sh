#!/usr/bin/env bash
# Builds the benchmarks in build-bench (optimised) and runs them. Arguments go
# to mulvo_bench, e.g. --benchmark_filter=10000x200 for one camp only.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" -B "$root/build-bench" -DCMAKE_BUILD_TYPE=Release \
  -DMULVO_BUILD_BENCH=ON -DMULVO_BUILD_APP=OFF -DMULVO_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build-bench" --target mulvo_bench -j"$(nproc)"
exec "$root/build-bench/bench/mulvo_bench" "$@"
