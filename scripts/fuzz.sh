#!/usr/bin/env bash
# Builds the fuzzers (fuzz/) in build-fuzz/ and runs each for N seconds
# (first argument, default 30), one at a time. Exits non-zero when a target
# finds a crash, a leak, a time-out or runaway memory; its input is kept in
# build-fuzz/artifacts/<target>/. Skips, successfully, without clang++ or
# libFuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
build=build-fuzz
lock=/tmp/zephyra-build.lock

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found (scripts/install-deps.sh installs it); skipped"
  exit 0
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
  >"$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1; then
  echo "fuzz: clang++ cannot link libFuzzer (libclang-rt-14-dev missing?); skipped"
  exit 0
fi

flock "$lock" cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
flock "$lock" cmake --build "$build" -j2

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$probe/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# Fontconfig keeps its caches until exit; LeakSanitizer would call that a leak.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"

status=0
for fuzzer in "$build"/fuzz_*; do
  [ -x "$fuzzer" ] && [ -f "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  seeds=fuzz/corpus/$name
  corpus=$build/corpus/$name
  artifacts=$build/artifacts/$name
  mkdir -p "$corpus" "$artifacts"
  [ -d "$seeds" ] || seeds=
  echo "fuzz: $name for ${seconds}s"
  if ! "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$artifacts/" -print_final_stats=1 "$corpus" $seeds \
    >"$build/$name.log" 2>&1; then
    echo "fuzz: $name FAILED; input kept in $artifacts/, log in $build/$name.log"
    grep -E "^(==[0-9]+==ERROR|SUMMARY|.*runtime error)" "$build/$name.log" | head -5 || true
    status=1
  else
    grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$build/$name.log" || true
  fi
done
exit $status
