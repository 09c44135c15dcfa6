#!/usr/bin/env bash
# Installs the build into a scratch folder and checks what a desktop gets:
# the launcher, the program and its pictures where the program looks for
# them, the user guide, the manual page, the software centres' entry, a menu
# entry that validates cleanly and an icon at every size the icon theme asks
# for.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=/opt/mulvo-toolkit
DESTDIR=$root cmake --install "$build" --prefix "$prefix" >/dev/null
here=$root$prefix
fail() { echo "install: $*" >&2; exit 1; }

[ -x "$here/bin/mulvo-toolkit" ] || fail "no launcher"
[ -x "$here/libexec/mulvo-toolkit/mulvo-toolkit" ] || fail "no program"
for picture in logo.jpg myicon.ico; do
  [ -f "$here/share/mulvo-toolkit/$picture" ] || fail "no $picture"
done
[ -f "$here/share/doc/mulvo-toolkit/README.md" ] || fail "no user guide"
[ -f "$here/share/man/man1/mulvo-sort.1.gz" ] || fail "no manual page"
ls "$here"/share/metainfo/*.metainfo.xml >/dev/null 2>&1 || fail "no software centres' entry"
# Every picture the guide shows is beside it.
for picture in $(grep -o '](docs/[^)]*\.png)' "$here/share/doc/mulvo-toolkit/README.md" | sed 's/^](//; s/)$//'); do
  [ -f "$here/share/doc/mulvo-toolkit/$picture" ] || fail "no guide picture $picture"
done
if grep -qE '^[[:space:]]*cd[[:space:]]' "$here/bin/mulvo-toolkit"; then
  fail "the launcher changes the folder"
fi

entry=$here/share/applications/mulvo-toolkit.desktop
[ -f "$entry" ] || fail "no menu entry"
grep -qx "Exec=$prefix/bin/mulvo-toolkit" "$entry" || fail "menu entry runs $(grep ^Exec= "$entry")"
hints=$(desktop-file-validate "$entry" 2>&1) || true
[ -z "$hints" ] || fail "desktop-file-validate: $hints"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
for size in 16 32 48 64 128 256; do
  icon=$here/share/icons/hicolor/${size}x${size}/apps/mulvo-toolkit.png
  [ -f "$icon" ] || fail "no ${size}px icon"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "${size}px icon is $(png_size "$icon")"
done
echo "install layout ok"
