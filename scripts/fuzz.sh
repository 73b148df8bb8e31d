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
# LAMIVEX_FUZZ_JOBS targets run at once (default 1: one after another).
# With more than one, or with LAMIVEX_FUZZ_TABLE=1, a table of each target's
# executions and rate ends the run.
JOBS="${LAMIVEX_FUZZ_JOBS:-1}"
case "$JOBS" in '' | *[!0-9]* | 0) echo "LAMIVEX_FUZZ_JOBS must be a positive number" >&2; exit 2 ;; esac
TABLE="${LAMIVEX_FUZZ_TABLE:-0}"
[ "$JOBS" -gt 1 ] && TABLE=1
# Runs one target into its log; its wall seconds go to <log>.seconds, its
# processor seconds (user and system) to <log>.cpu.
run_target() {
  local target="$1" corpus="fuzz/corpus/$1" work="$BUILD_DIR/corpus-work/$1" log="$BUILD_DIR/$1.log"
  local start end rc=0 TIMEFORMAT='%U %S'
  mkdir -p "$work"
  local args=("$work")
  [ -d "$corpus" ] && args+=("$corpus")
  start=$(date +%s.%N)
  { time "$BUILD_DIR/fuzzers/$target" -max_total_time="$SECONDS_PER_TARGET" -rss_limit_mb=2048 \
    -timeout=10 -max_len="$(max_len_of "$target")" -print_final_stats=1 -artifact_prefix="$BUILD_DIR/" \
    "${args[@]}" >"$log" 2>&1 || rc=$?; } 2>"$log.cpu"
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f\n", b - a }' >"$log.seconds"
  return $rc
}
# What a finished target prints: its failure with the log's end, or its count.
report_target() {
  local target="$1" rc="$2" log="$BUILD_DIR/$1.log"
  if [ "$rc" -ne 0 ]; then
    echo "FAILED: $target"; tail -60 "$log"; status=1
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
  grep -h "stat::number_of_executed_units" "$log" | sed "s/^/  $target /" || true
}
status=0
passed=0
failed=0
# LAMIVEX_FUZZ_ONLY: an extended regular expression; only the targets whose
# names match it run.
ONLY="${LAMIVEX_FUZZ_ONLY:-}"
targets=()
while read -r target; do
  [ -n "$target" ] || continue
  if [ -n "$ONLY" ] && ! grep -Eq -- "$ONLY" <<<"$target"; then continue; fi
  targets+=("$target")
done < "$BUILD_DIR/fuzz_targets.txt"
declare -A result=()
if [ "$JOBS" -eq 1 ]; then
  for target in "${targets[@]}"; do
    echo "== fuzzing $target for ${SECONDS_PER_TARGET}s"
    rc=0
    run_target "$target" || rc=$?
    result[$target]=$rc
    report_target "$target" "$rc"
  done
else
  declare -A job_target=()
  running=0
  next=0
  while [ "$next" -lt "${#targets[@]}" ] || [ "$running" -gt 0 ]; do
    if [ "$next" -lt "${#targets[@]}" ] && [ "$running" -lt "$JOBS" ]; then
      target="${targets[$next]}"
      next=$((next + 1))
      echo "== fuzzing $target for ${SECONDS_PER_TARGET}s"
      run_target "$target" &
      job_target[$!]="$target"
      running=$((running + 1))
      continue
    fi
    rc=0
    wait -n -p done_pid || rc=$?
    target="${job_target[$done_pid]}"
    unset "job_target[$done_pid]"
    running=$((running - 1))
    result[$target]=$rc
    report_target "$target" "$rc"
  done
fi
echo "fuzz: $passed passed, $failed failed"
if [ "$TABLE" = 1 ]; then
  # Executions scaled to 600 s against the goal of 10^6 in 10 minutes. On a
  # loaded machine the executions per processor second tell the rate a
  # target would have alone.
  printf '%-30s %8s %12s %8s %12s  %-10s %8s %10s\n' target seconds executions exec/s "per 600 s" \
    "10^6/600 s" "cpu s" "exec/cpu s"
  for target in "${targets[@]}"; do
    log="$BUILD_DIR/$target.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    secs=$(cat "$log.seconds" 2>/dev/null || echo 0)
    cpu=$(awk 'NF == 2 { print $1 + $2 }' "$log.cpu" 2>/dev/null | tail -1)
    awk -v t="$target" -v s="$secs" -v n="${runs:-0}" -v c="${cpu:-0}" -v rc="${result[$target]}" 'BEGIN {
      rate = s > 0 ? n / s : 0; scaled = rate * 600; perCpu = c > 0 ? n / c : 0
      verdict = rc != 0 ? "FAILED" : (scaled >= 1e6 ? "yes" : "NO")
      printf "%-30s %8.1f %12d %8.0f %12.0f  %-10s %8.1f %10.0f\n", t, s, n, rate, scaled, verdict, c, perCpu
    }'
  done
fi
exit $status
