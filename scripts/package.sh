#!/usr/bin/env bash
# Builds Zephyra in Release (without the tests) in build-package/ and makes a
# Debian package there with CPack: build-package/zephyra_VERSION_ARCH.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DZEPHYRA_TESTS=OFF >/dev/null
cmake --build build-package -j2
(cd build-package && cpack -G DEB)
ls build-package/*.deb
