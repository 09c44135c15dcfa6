#!/usr/bin/env bash
# ./run.sh on a machine without a display stops at once, before installing
# or building anything, says how to start the window there, and exits with
# status 2. With a display it goes on to install and build (here into
# stand-ins that only leave a mark), which shows that the check is what
# stopped it.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "run.sh: $*" >&2; exit 1; }

mkdir -p "$work/camp/scripts" "$work/bin"
cp "$source_dir/run.sh" "$work/camp/run.sh"
printf '#!/bin/sh\ntouch "%s/installed"\n' "$work" > "$work/camp/scripts/install-deps.sh"
printf '#!/bin/sh\ntouch "%s/built"\nexit 1\n' "$work" > "$work/bin/cmake"
chmod +x "$work/camp/scripts/install-deps.sh" "$work/bin/cmake"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY PATH="$work/bin:$PATH" \
  bash "$work/camp/run.sh" > "$work/out" 2> "$work/err" || status=$?
[ "$status" -eq 2 ] || fail "exited with $status without a display"
[ ! -e "$work/installed" ] || fail "installed packages without a display"
[ ! -e "$work/built" ] || fail "built without a display"
[ ! -s "$work/out" ] || fail "wrote to standard output: $(cat "$work/out")"
grep -q "graphical session" "$work/err" || fail "did not say it needs a graphical session"
grep -qF "xvfb-run ./run.sh" "$work/err" || fail "did not name xvfb-run ./run.sh"
grep -qF "mulvo-sort" "$work/err" || fail "did not name mulvo-sort"

for display in "DISPLAY=:99" "WAYLAND_DISPLAY=wayland-0"; do
  rm -f "$work/installed" "$work/built"
  env -u DISPLAY -u WAYLAND_DISPLAY "$display" PATH="$work/bin:$PATH" \
    bash "$work/camp/run.sh" > /dev/null 2>&1 || true
  [ -e "$work/installed" ] && [ -e "$work/built" ] || fail "with $display it did not go on to build"
done
echo "run.sh without a display ok"
