#!/usr/bin/env bash
# Builds the Debian package in build-package: an optimised build of the
# desktop program and mulvo-sort, installed under /usr, whose dependencies
# dpkg-shlibdeps finds from the programs. Arguments go to cmake, for the
# build settings (e.g. -DMULVO_BUG_EMAIL=..., -DMULVO_SCREENSHOT_URL=...).
# Then: sudo apt install ./build-package/mulvo-toolkit_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" --package

cmake -S "$root" -B "$root/build-package" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DMULVO_BUILD_APP=ON -DMULVO_BUILD_TESTS=OFF -DMULVO_BUILD_BENCH=OFF "$@"
cmake --build "$root/build-package" -j"$(nproc)"
rm -f "$root"/build-package/*.deb
(cd "$root/build-package" && cpack -G DEB)
ls "$root"/build-package/*.deb
