#!/usr/bin/env bash
# The software centres' entry passes appstreamcli as the build writes it
# (no screenshot address) and with a screenshot address that holds
# characters XML reserves.
set -euo pipefail
script=$1
template=$2
appstream_id=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "metainfo: $*" >&2; exit 1; }

for address in "" "https://camp.example.org/mulvo/screenshot.png?size=large&lang=en"; do
  metainfo=$work/$appstream_id.metainfo.xml
  cmake -DTEMPLATE="$template" -DOUTPUT="$metainfo" -DID="$appstream_id" \
    -DSCREENSHOT_URL="$address" -P "$script"
  appstreamcli validate --no-net "$metainfo" >"$work/log" 2>&1 ||
    fail "appstreamcli validate (screenshot '$address'): $(cat "$work/log")"
  if [ -n "$address" ]; then
    grep -qF "<image>${address//&/&amp;}</image>" "$metainfo" || fail "no screenshot $address"
  else
    ! grep -q "<screenshot" "$metainfo" || fail "a screenshot without an address"
  fi
done
echo "metainfo ok"
