#!/usr/bin/env bash
# Builds the Debian package from the build with CPack and checks what apt
# would install from it: the programs, the manual page and the software
# centres' entry, exactly the files that cmake --install puts under /usr,
# the version that mulvo-sort prints, dependencies found from the programs,
# and a menu entry, a metainfo and a manual page that pass their checkers.
set -euo pipefail
build=$1
sort_program=$2
appstream_id=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package: $*" >&2; exit 1; }

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack failed"
fi
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "not one .deb: ${debs[*]}"
deb=${debs[0]}

# dpkg-deb -c names ./usr/...; folders end in a slash.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' | grep -v '/$' | sort >"$work/packaged"
for file in /usr/bin/mulvo-toolkit /usr/bin/mulvo-sort /usr/libexec/mulvo-toolkit/mulvo-toolkit \
  /usr/share/man/man1/mulvo-sort.1.gz "/usr/share/metainfo/$appstream_id.metainfo.xml" \
  /usr/share/applications/mulvo-toolkit.desktop; do
  grep -qxF "$file" "$work/packaged" || fail "no $file"
done
DESTDIR="$work/installed" cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/installed" && find . ! -type d | sed 's|^\.||' | sort) >"$work/installed.list"
diff "$work/installed.list" "$work/packaged" >&2 || fail "holds other files than cmake --install puts under /usr (< install, > package)"

version=$(dpkg-deb -f "$deb" Version)
[ "$("$sort_program" --version)" = "mulvo-sort $version" ] || fail "version $version, but $("$sort_program" --version)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libwxgtk libxlsxwriter libzip coinor-libcbc; do
  [[ ", $depends" == *", $library"* ]] || fail "no dependency on $library: $depends"
done

dpkg-deb -x "$deb" "$work/root"
entry=$work/root/usr/share/applications/mulvo-toolkit.desktop
grep -qx "Exec=/usr/bin/mulvo-toolkit" "$entry" || fail "menu entry runs $(grep ^Exec= "$entry")"
hints=$(desktop-file-validate "$entry" 2>&1) || true
[ -z "$hints" ] || fail "desktop-file-validate: $hints"
# The metainfo, and that it names a menu entry and an icon the package holds.
appstreamcli validate-tree --no-net "$work/root" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli validate-tree: $(cat "$work/appstream.log")"

page=$work/root/usr/share/man/man1/mulvo-sort.1.gz
warnings=$(MANWIDTH=80 man -E ascii --warnings -l "$page" 2>&1 >"$work/page.txt") || fail "man: $warnings"
[ -z "$warnings" ] || fail "man: $warnings"
for section in "EXIT STATUS" "GRID FORMATS"; do
  grep -qx "$section" "$work/page.txt" || fail "the manual page has no $section"
done
options=$("$sort_program" --help | grep -oE '^ +(-[a-z],)?--[a-z-]+' | sed 's/.*--/--/') || true
[ -n "$options" ] || fail "no options found in mulvo-sort --help"
for option in $options; do
  grep -qF -- "$option" "$work/page.txt" || fail "the manual page does not name $option"
done
echo "package $(basename "$deb") ok"
