#!/usr/bin/env bash
# Check + sort (mulvo-sort writing the output grid) against the floor
# program (bench/check_sort_floor.c) on generated camps, side by side in one
# run: each camp is run RUNS times by both, one after the other, and the
# medians of user + system seconds are compared.
#
#   scripts/floor-ratio.sh [RUNS]     (default 5)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
cmake -S "$root" -B "$root/build-bench" -DCMAKE_BUILD_TYPE=Release \
  -DMULVO_BUILD_BENCH=ON -DMULVO_BUILD_APP=OFF -DMULVO_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build-bench" --target mulvo-sort check_sort_floor write_camp -j"$(nproc)" >/dev/null
bin="$root/build-bench"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The median of user + system seconds of RUNS runs of a command.
cpu_median() {
  for _ in $(seq "$runs"); do
    /usr/bin/time -f "%U %S" -o "$work/time" "$@" >/dev/null
    awk '{ printf "%.3f\n", $1 + $2 }' "$work/time"
  done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

printf '%-16s %8s %8s %6s\n' "camp" "floor" "check+sort" "ratio"
for shape in "10000 200" "100000 1000" "300000 60" "1000000 1000"; do
  read -r participants tracks <<<"$shape"
  mkdir -p "$work/$participants"
  read -r a b p < <("$bin/bench/write_camp" "$participants" "$tracks" 11 "$work/$participants")
  floor=$(cpu_median "$bin/bench/check_sort_floor" "$a" "$b" "$p" "$work/floor.csv")
  sort=$(cpu_median "$bin/cli/mulvo-sort" --track-a "$a" --track-b "$b" --participants "$p" \
    --output "$work/sorted.csv")
  # Below the clock's resolution a ratio says nothing.
  printf '%-16s %8s %8s %6s\n' "${participants}x${tracks}" "$floor" "$sort" \
    "$(awk -v s="$sort" -v f="$floor" 'BEGIN { if (f > 0) printf "%.1f", s / f; else print "-" }')"
  rm -rf "$work/$participants"
done
