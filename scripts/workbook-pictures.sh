#!/usr/bin/env bash
# Renders the README's pictures of the results workbook from the sample camp:
# the first printed Track A roster page and the Summary sheet's charts. Needs
# a built mulvo-sort (build/), LibreOffice (libreoffice-calc-nogui, with
# fonts-crosextra-carlito for the workbook's Calibri) and poppler-utils; none
# of them is needed to build or test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$root/build/cli/mulvo-sort" --track-a "$root/examples/track_a.csv" \
  --track-b "$root/examples/track_b.csv" --participants "$root/examples/participants.csv" \
  --output "$work/results.xlsx" >/dev/null
soffice -env:UserInstallation="file://$work/profile" --headless --convert-to pdf \
  --outdir "$work" "$work/results.xlsx" >/dev/null 2>&1

# The first page that starts with the given line.
page_starting_with() {
  local pages page
  pages=$(pdfinfo "$work/results.pdf" | awk '/^Pages:/ {print $2}')
  for page in $(seq 1 "$pages"); do
    if [ "$(pdftotext -f "$page" -l "$page" "$work/results.pdf" - | head -1)" = "$1" ]; then
      echo "$page"
      return
    fi
  done
  echo "no page starts with $1" >&2
  exit 1
}

roster=$(page_starting_with "Archery")
summary=$(page_starting_with "Final errors")
# The top of the roster page at 100 dpi; the charts' corner of the landscape
# Summary page at 150 dpi.
pdftoppm -f "$roster" -l "$roster" -r 100 -png -singlefile -x 0 -y 0 -W 850 -H 480 \
  "$work/results.pdf" "$root/docs/workbook_roster_page"
pdftoppm -f "$summary" -l "$summary" -r 150 -png -singlefile -x 630 -y 150 -W 900 -H 600 \
  "$work/results.pdf" "$root/docs/workbook_summary_charts"
echo "docs/workbook_roster_page.png (page $roster), docs/workbook_summary_charts.png (page $summary)"
