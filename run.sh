#!/usr/bin/env bash
# Builds MULVO Toolkit (installing missing Debian packages first) and starts
# the desktop program in build/run, a folder with the program's logo
# and icon and a copy of the sample camp's grids, ready to pick.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMULVO_BUILD_APP=ON
cmake --build build -j"$(nproc)" --target mulvo-toolkit mulvo-sort

camp=build/run
mkdir -p "$camp"
cp app/resources/logo.jpg app/resources/myicon.ico "$camp"/
shopt -s nullglob
grids=(examples/*.csv)
[ ${#grids[@]} -eq 0 ] || cp "${grids[@]}" "$camp"/
cd "$camp"
exec ../app/mulvo-toolkit "$@"
