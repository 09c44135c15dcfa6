#!/usr/bin/env bash
# Installs the Debian packages the project needs, only when some are missing:
# what building and running the programs takes, and with --test also the
# tools the test suites, the benchmarks and the fuzz run use.
#   scripts/install-deps.sh          # ./run.sh
#   scripts/install-deps.sh --test   # ./test.sh
set -euo pipefail

run_packages=(
  cmake make g++ pkg-config
  libwxgtk3.2-dev
  libcli11-dev
  liblemon-dev coinor-libcbc-dev zlib1g-dev
  librsvg2-bin
  libxlsxwriter-dev libminizip-dev
  libzip-dev libexpat1-dev
)
test_packages=(
  libgtest-dev libbenchmark-dev
  coinor-cbc  # only for the independent CBC checks: the benchmark's --export-lp, scripts/check-fairest.py
  python3     # only for scripts/check-fairest.py
  xvfb xauth
  clang libclang-rt-14-dev
  libgtk-3-dev
  desktop-file-utils
)

packages=("${run_packages[@]}")
case "${1:-}" in
  "") ;;
  --test) packages+=("${test_packages[@]}") ;;
  *) echo "usage: $0 [--test]" >&2; exit 2 ;;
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
