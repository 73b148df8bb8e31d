#!/usr/bin/env bash
# Installs the references the benchmarks measure against (only those
# missing), builds the benchmarks and runs them. Extra arguments go to every
# benchmark binary (e.g. --benchmark_filter=Ratio).
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  libmuparser-dev libgsl-dev libbenchmark-dev
  python3-numpy python3-pandas python3-scipy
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

BUILD_DIR="${LAMIVEX_BENCH_BUILD_DIR:-build-bench}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLAMIVEX_BENCH=ON >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"

if [ "${LAMIVEX_BENCH_BUILD_ONLY:-0}" = 1 ]; then exit 0; fi
find "$BUILD_DIR/bench" -type f -name 'bench_*' -perm -u+x | sort | while read -r b; do
  echo "== $(basename "$b")"
  "$b" "$@"
done
