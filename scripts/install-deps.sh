#!/usr/bin/env bash
# Installs the Debian packages the project needs, only when some are missing:
# what building and running the programs takes, with --package also what
# building the Debian package takes, and with --test also the tools the test
# suites (the package's test among them), the benchmarks and the fuzz run use.
#   scripts/install-deps.sh             # ./run.sh
#   scripts/install-deps.sh --package   # scripts/package.sh
#   scripts/install-deps.sh --test      # ./test.sh
set -euo pipefail

run_packages=(
  cmake make g++ pkg-config
  libwxgtk3.2-dev
  libcli11-dev
  liblemon-dev coinor-libcbc-dev zlib1g-dev
  librsvg2-bin
  help2man
  libxlsxwriter-dev libminizip-dev
  libzip-dev libexpat1-dev
)
# CPack's DEB generator finds the programs with file and their libraries
# with dpkg-shlibdeps.
package_packages=(
  dpkg-dev file
)
test_packages=(
  "${package_packages[@]}"
  libgtest-dev libbenchmark-dev
  coinor-cbc  # only for the independent CBC checks: the benchmark's --export-lp, scripts/check-fairest.py
  python3     # only for scripts/check-fairest.py
  xvfb xauth
  clang libclang-rt-14-dev
  libgtk-3-dev
  desktop-file-utils
  appstream  # appstreamcli validates the software centres' entry
  man-db     # the manual page is rendered with its warnings on
)

packages=("${run_packages[@]}")
case "${1:-}" in
  "") ;;
  --package) packages+=("${package_packages[@]}") ;;
  --test) packages+=("${test_packages[@]}") ;;
  *) echo "usage: $0 [--package|--test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
