#!/usr/bin/env bash
# Installs the Debian packages the suite needs (only those missing), then
# configures and builds into build/ (or $LAMIVEX_BUILD_DIR) with
# $CMAKE_BUILD_PARALLEL_LEVEL jobs (all cores when unset). Arguments go to
# the configure step.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  qt6-base-dev libqt6opengl6-dev qt6-svg-dev libqcustomplot-dev
  libavformat-dev libavcodec-dev libswscale-dev libpugixml-dev libemf-dev
  xvfb xauth libgl1-mesa-dri fonts-dejavu-core ninja-build cmake g++
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  libmuparser-dev libgsl-dev imagemagick ffmpeg poppler-utils zlib1g-dev
  desktop-file-utils appstream shared-mime-info lintian dpkg-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

BUILD_DIR="${LAMIVEX_BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$BUILD_DIR" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
