#!/usr/bin/env bash
# Builds the libFuzzer programs under fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each one for a bounded time from its saved inputs.
# A crash, a sanitizer report, a leak or a hang is a finding: the script fails and the
# input is left in the build folder as <target>-crash-... (add it to fuzz/corpus/<target>/
# once it is fixed, so the ordinary test of the saved inputs keeps it fixed).
#
#   scripts/fuzz.sh [seconds per target]        # default 30
#   ZELK_FUZZ_BUILD_DIR=... ZELK_JOBS=... scripts/fuzz.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
build="${ZELK_FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs="${ZELK_JOBS:-4}"
targets=(answer_records metadata_tables userdata_files build_settings channel_list authoring_json)

# -O1 with line tables only: quick to build, fast enough to fuzz, and stack traces keep their lines.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DZELK_FUZZ=ON -DZELK_SANITIZE=ON -DZELK_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" -DCMAKE_C_FLAGS_RELEASE="-O1"
cmake --build "$build" --parallel "$jobs" --target fuzz_all

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for target in "${targets[@]}"; do
  echo "== fuzz_$target for ${seconds}s"
  # New inputs go to a scratch folder; the kept corpus is only read.
  scratch="$(mktemp -d)"
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$build/fuzz/$target-" -print_final_stats=1 "$scratch" "$root/fuzz/corpus/$target"
  rm -rf "$scratch"
done
echo "== no findings"
