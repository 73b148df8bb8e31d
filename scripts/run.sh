#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the programs and their data (no
# tests or benchmarks) into build-run/ (or $LAMIVEX_RUN_BUILD_DIR), writes
# the example projects into the data folder when they are missing, and
# starts Quarnis. Arguments are
# handed to Quarnis. With --doralin first it starts Doralin instead, on the
# project named next or, without one, on the Hertz example.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); Quarnis needs one to show its window." >&2
  echo "run.sh: run it from a desktop session, or with xvfb-run for a virtual display." >&2
  exit 1
fi

# A tree of its own: the test command's tree (build/) builds everything with
# warnings as errors, and switching one tree between the two would
# reconfigure and rebuild it on every change of command.
BUILD_DIR="${LAMIVEX_RUN_BUILD_DIR:-build-run}"
LAMIVEX_BUILD_DIR="$BUILD_DIR" scripts/setup.sh -DLAMIVEX_TESTS=OFF

# The data folder Quarnis reads: $XDG_DATA_HOME/Orvik, else ~/.local/share/Orvik.
DATA_DIR="${XDG_DATA_HOME:-$HOME/.local/share}/Orvik"
if [ ! -f "$DATA_DIR/example/examples_qv_viewer.ini" ] || [ ! -d "$DATA_DIR/qst" ]; then
  mkdir -p "$DATA_DIR"
  "$BUILD_DIR/bin/lamivex-examples" "$DATA_DIR"
fi

if [ "${1:-}" = "--doralin" ]; then
  shift
  if [ $# -eq 0 ]; then
    set -- "$DATA_DIR/example/hertz_sphere.qvp"
  fi
  exec "$BUILD_DIR/bin/doralin" "$1"
fi

exec "$BUILD_DIR/bin/quarnis" "$@"
