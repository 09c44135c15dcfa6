#!/usr/bin/env bash
# Renders the README's pictures of the results workbook from the sample camp:
# the first printed Track A roster page and a page of the Summary sheet's
# charts. Needs a built mulvo-sort (build/), LibreOffice
# (libreoffice-calc-nogui, with fonts-liberation2, which it recommends, for
# the workbook's Arial) and poppler-utils; none of them is needed to build or
# test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$root/build/cli/mulvo-sort" --track-a "$root/examples/track_a.csv" \
  --track-b "$root/examples/track_b.csv" --participants "$root/examples/participants.csv" \
  --output "$work/results.xlsx" >/dev/null
soffice -env:UserInstallation="file://$work/profile" --headless --convert-to pdf \
  --outdir "$work" "$work/results.xlsx" >/dev/null 2>&1

# The first page whose first line below the page header is the given one.
page_titled() {
  local pages page
  pages=$(pdfinfo "$work/results.pdf" | awk '/^Pages:/ {print $2}')
  for page in $(seq 1 "$pages"); do
    if [ "$(pdftotext -f "$page" -l "$page" "$work/results.pdf" - | grep -v '^$' | sed -n 2p)" = "$1" ]; then
      echo "$page"
      return
    fi
  done
  echo "no page is titled $1" >&2
  exit 1
}

roster=$(page_titled "Archery — Track A")
summary=$(page_titled "Campers by Happy Number")
# The top of the roster page at 100 dpi; the Summary page with the Happy
# Numbers' and Track A's charts at 100 dpi.
pdftoppm -f "$roster" -l "$roster" -r 100 -png -singlefile -x 0 -y 0 -W 850 -H 480 \
  "$work/results.pdf" "$root/docs/workbook_roster_page"
pdftoppm -f "$summary" -l "$summary" -r 100 -png -singlefile -x 40 -y 0 -W 640 -H 760 \
  "$work/results.pdf" "$root/docs/workbook_summary_charts"
echo "docs/workbook_roster_page.png (page $roster), docs/workbook_summary_charts.png (page $summary)"
