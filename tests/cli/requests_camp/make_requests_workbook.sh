#!/usr/bin/env bash
# Makes requests_libreoffice.xlsx once, with a real spreadsheet program:
# LibreOffice Calc opens requests.csv and saves it as .xlsx. Needs
# libreoffice-calc-nogui (not a build dependency).
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
soffice -env:UserInstallation="file://$work/profile" --headless --infilter="CSV:44,34,76,1" \
  --convert-to xlsx --outdir "$work" requests.csv >/dev/null
cp "$work/requests.xlsx" requests_libreoffice.xlsx
