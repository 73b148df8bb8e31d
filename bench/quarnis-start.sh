#!/usr/bin/env bash
# Start-up time of Quarnis to its first painted window (the start dialog a
# new user sees, with fresh settings folders) beside a Qt program that shows
# a main window, both ended right after that first paint by
# bench/programs/FirstPaintExit.cpp, on one virtual X display, in one
# hyperfine run, from a Release build. Target: at most 1.5 times the
# reference. Installs hyperfine and Xvfb when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${LAMIVEX_BUILD_DIR:-build-bench}"

missing=()
command -v hyperfine >/dev/null || missing+=(hyperfine)
command -v Xvfb >/dev/null || missing+=(xvfb)
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" -j "${LAMIVEX_BENCH_JOBS:-$(nproc)}" --target quarnis-first-paint qt-hello-window

DATA="$(mktemp -d)"
XVFB_PID=""
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$DATA"
}
trap cleanup EXIT
exec 3>"$DATA/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do
  [ -s "$DATA/display" ] && break
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$DATA/display")" QT_QPA_PLATFORM=xcb
# Fresh folders: the start dialog of a first start.
export HOME="$DATA/home" XDG_DATA_HOME="$DATA/data" XDG_CONFIG_HOME="$DATA/config" XDG_CACHE_HOME="$DATA/cache"
mkdir -p "$HOME"
RESULT="$BUILD_DIR/bench-quarnis-start.json"
hyperfine -N --warmup 5 --runs "${RUNS:-40}" --export-json "$RESULT" \
  -n "quarnis start dialog" "$BUILD_DIR/bin/quarnis-first-paint" \
  -n "qt hello window" "$BUILD_DIR/bin/qt-hello-window"

python3 - "$RESULT" <<'PY'
import json, sys
r = {x["command"]: x["mean"] for x in json.load(open(sys.argv[1]))["results"]}
ratio = r["quarnis start dialog"] / r["qt hello window"]
print(f"quarnis start dialog / qt hello window = {ratio:.2f} (target <= 1.5)")
sys.exit(0 if ratio <= 1.5 else 1)
PY
