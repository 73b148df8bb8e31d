#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${LAMIVEX_BUILD_DIR:-build}"
export LAMIVEX_BUILD_DIR="$BUILD_DIR"
scripts/setup.sh -DLAMIVEX_WERROR=ON "$@"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD_DIR" -j "$(nproc)" --output-on-failure --timeout 600
