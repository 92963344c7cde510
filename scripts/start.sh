#!/usr/bin/env bash
# Builds only the editor and its program folder (not the tests) and starts it
# on the sample sign (or on the given file).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target zephyra zephyra_assets
file="${1:-build/bin/WORK/sale-sign.zep}"
exec build/bin/zephyra "$file"
