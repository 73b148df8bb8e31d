#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while on its
# seed corpus (fuzz/corpus/<target>/). Seconds per target: $1 (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET="${1:-20}"
BUILD_DIR=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLAMIVEX_FUZZ=ON -DLAMIVEX_GUI=OFF
cmake --build "$BUILD_DIR" -j "$(nproc)"
# Undefined behaviour, an input that takes over 10 s and a process above
# 2 GB all fail the run.
# Targets that write their inputs to files do so in memory when they can:
# on a disk, truncating and rewriting a file per input costs most of the run.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
# The longest input per target: long enough for the seeds and the formats'
# interesting structure, short enough that one input stays cheap work.
max_len_of() {
  case "$1" in
    NumberTextFuzz) echo 256 ;;
    TermParserFuzz) echo 1024 ;;
    AnimationListFuzz|MaterialShapeIniFuzz|fuzz_settings_pages|SettingsPagesFuzz) echo 2048 ;;
    XmlReportFuzz|ProjectFileFuzz|ProjectConversionFuzz) echo 8192 ;;
    AniScriptFuzz) echo 16384 ;;
    *) echo 4096 ;;
  esac
}
status=0
passed=0
failed=0
while read -r target; do
  [ -n "$target" ] || continue
  corpus="fuzz/corpus/$target"
  work="$BUILD_DIR/corpus-work/$target"
  mkdir -p "$work"
  args=("$work")
  [ -d "$corpus" ] && args+=("$corpus")
  echo "== fuzzing $target for ${SECONDS_PER_TARGET}s"
  if ! "$BUILD_DIR/fuzzers/$target" -max_total_time="$SECONDS_PER_TARGET" -rss_limit_mb=2048 \
      -timeout=10 -max_len="$(max_len_of "$target")" -print_final_stats=1 -artifact_prefix="$BUILD_DIR/" "${args[@]}" >"$BUILD_DIR/$target.log" 2>&1; then
    echo "FAILED: $target"; tail -60 "$BUILD_DIR/$target.log"; status=1
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
  grep -h "stat::number_of_executed_units" "$BUILD_DIR/$target.log" | sed "s/^/  $target /" || true
done < "$BUILD_DIR/fuzz_targets.txt"
echo "fuzz: $passed passed, $failed failed"
exit $status
