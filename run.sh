#!/usr/bin/env bash
# Builds MULVO Toolkit (installing missing Debian packages first) and starts
# the desktop program in build/run. The first time, that folder gets a copy
# of the sample camp's grids, ready to pick; after that the grids there are
# the organiser's and are left alone.
set -euo pipefail
cd "$(dirname "$0")"

# The window needs a graphical session; without one the build would run for
# a minute and then fail. Say so at once.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'EOT'
run.sh: MULVO Toolkit's window needs a graphical session, and this one has
none (neither DISPLAY nor WAYLAND_DISPLAY is set). Nothing was built.
  On a server, start it on a virtual display:  xvfb-run ./run.sh
  Or sort on the command line with mulvo-sort (see "mulvo-sort" in README.md).
EOT
  exit 2
fi

scripts/install-deps.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMULVO_BUILD_APP=ON -DMULVO_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)" --target mulvo-toolkit mulvo-sort

camp=build/run
mkdir -p "$camp"
shopt -s nullglob nocaseglob
held=("$camp"/*.csv "$camp"/*.xlsx "$camp"/*.ods)
samples=(examples/*.csv)
if [ ${#held[@]} -eq 0 ] && [ ${#samples[@]} -gt 0 ]; then
  cp "${samples[@]}" "$camp"/
fi
shopt -u nullglob nocaseglob
cd "$camp"
exec ../app/mulvo-toolkit "$@"
