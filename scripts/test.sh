#!/usr/bin/env bash
# Builds Zephyra and runs the whole test suite headless: the suite, the fuzz
# targets for a short while (when clang is there), then the suite again built
# with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"

echo "== The test suite"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2
(cd build && ctest --output-on-failure -j2 --timeout 300)

echo "== Fuzzing the readers"
bash scripts/fuzz.sh "${ZEPHYRA_FUZZ_SECONDS:-30}"

echo "== The test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_odr_violation=0"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZEPHYRA_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j2
(cd build-sanitize && ctest --output-on-failure -j2 --timeout 600)
