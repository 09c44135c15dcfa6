#!/usr/bin/env bash
# Takes the README's picture of the window (docs/screenshot.png): the sample
# camp with its requests checked and sorted by the best assignment into
# results.xlsx, on a virtual display. Needs a
# built program (build/), and xvfb, xdotool, x11-apps and imagemagick; none
# of them is needed to build or test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ -z "${MULVO_ON_VIRTUAL_DISPLAY:-}" ]; then
  MULVO_ON_VIRTUAL_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
scratch="$(mktemp -d)"
trap 'kill "$program" 2>/dev/null || true; rm -rf "$scratch"' EXIT
work="$scratch/Summer camp 2026"
mkdir "$work"
cp "$root"/examples/*.csv "$work"/
cd "$work"
"$root/build/app/mulvo-toolkit" & program=$!

window=""
for _ in $(seq 50); do
  window=$(xdotool search --name '^MULVO Toolkit$' 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "the window did not open" >&2; exit 1; }
sleep 1

eval "$(xdotool getwindowgeometry --shell "$window")"
# The controls' places, from the window's right edge: the column of
# controls keeps its width however wide the window is.
at() { xdotool mousemove --window "$window" $((WIDTH - $1)) "$2" click 1; sleep 0.3; }
type_into() { at "$1" "$2"; xdotool key ctrl+a; xdotool type --delay 5 "$3"; sleep 0.3; }
type_into 265 75 "$work/track_a.csv"
type_into 265 146 "$work/track_b.csv"
type_into 265 217 "$work/participants.csv"
type_into 559 288 "$work/requests.csv"
at 365 437; sleep 2              # Check Data for Errors
type_into 265 503 "results.xlsx"  # beside the participant grid
at 527 552                       # Find the best assignment
at 412 596; sleep 4              # Sort and Write to Output Grid Destination
xdotool mousemove 0 0
sleep 0.5

xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
  "$root/docs/screenshot.png"
[ -f "$work/results.xlsx" ] || { echo "the sort wrote no workbook" >&2; exit 1; }
echo "docs/screenshot.png (${WIDTH}x${HEIGHT})"
