#!/usr/bin/env bash
# Start-up time of Quarnis: `quarnis testmode` (the whole start, then exit)
# beside a Qt program that shows a main window and quits after its first
# paint, both on the offscreen platform, in one hyperfine run, from a
# Release build. Target: at most 1.5 times the reference. Installs hyperfine
# when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${LAMIVEX_BUILD_DIR:-build-bench}"

if ! command -v hyperfine >/dev/null; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends hyperfine
fi

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" -j "${LAMIVEX_BENCH_JOBS:-$(nproc)}" --target quarnis qt-hello-window

DATA="$(mktemp -d)"
trap 'rm -rf "$DATA"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$DATA"
RESULT="$BUILD_DIR/bench-quarnis-start.json"
hyperfine -N --warmup 5 --runs "${RUNS:-40}" --export-json "$RESULT" \
  -n "quarnis testmode" "$BUILD_DIR/bin/quarnis testmode" \
  -n "qt hello window" "$BUILD_DIR/bin/qt-hello-window"

python3 - "$RESULT" <<'PY'
import json, sys
r = {x["command"]: x["mean"] for x in json.load(open(sys.argv[1]))["results"]}
ratio = r["quarnis testmode"] / r["qt hello window"]
print(f"quarnis testmode / qt hello window = {ratio:.2f} (target <= 1.5)")
sys.exit(0 if ratio <= 1.5 else 1)
PY
