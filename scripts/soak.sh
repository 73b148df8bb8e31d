#!/usr/bin/env bash
# The long run of Quarnis: the examples opened through the load road in
# shuffled rounds (fixed seed) for MINUTES (default 60), each module opened
# and closed, every result-bar view and the animation panel at its last
# frame visited, then Project -> Exit; on a virtual X display. The suite
# runs the same test for two rounds. Prints the switches made, the messages
# seen, the memory after the Hertz example after the first round and at the
# end, and the exit; ends non-zero when any of them is wrong.
#   scripts/soak.sh [MINUTES]
set -euo pipefail
cd "$(dirname "$0")/.."

MINUTES="${1:-60}"
case "$MINUTES" in
  '' | *[!0-9]*)
    echo "soak.sh: MINUTES must be a whole number, not '$MINUTES'." >&2
    exit 2
    ;;
esac
BUILD_DIR="${LAMIVEX_BUILD_DIR:-build}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  LAMIVEX_BUILD_DIR="$BUILD_DIR" scripts/setup.sh -DLAMIVEX_WERROR=ON
else
  cmake --build "$BUILD_DIR" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target programs_quarnis_tests
fi

LOG="$BUILD_DIR/soak.log"
status=0
LAMIVEX_SOAK_SECONDS=$((MINUTES * 60)) LAMIVEX_TEST_DECIMAL_SEPARATOR=. \
  timeout $((MINUTES * 60 + 600)) xvfb-run -a -s "-screen 0 1366x768x24" env QT_QPA_PLATFORM=xcb \
  "$BUILD_DIR/tests/programs/quarnis/programs_quarnis_tests" \
  --gtest_filter='QuarnisLongUse.SoakOverTheExamples*' >"$LOG" 2>&1 || status=$?

grep -E '^soak|Failure|^\[  (PASSED|FAILED)' "$LOG" || true
if [ "$status" -ne 0 ]; then
  echo "soak.sh: the run failed (status $status); the whole output is in $LOG." >&2
  exit 1
fi
echo "soak.sh: the process ended with status 0; the whole output is in $LOG."
