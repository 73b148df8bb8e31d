#!/usr/bin/env bash
# Builds the benchmarks and runs each of them once. The references some of
# them measure against are installed here (and only here) when missing.
# Extra arguments go to every benchmark (e.g. --benchmark_filter=Ratio);
# LAMIVEX_BENCH_BUILD_ONLY=1 stops after the build.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${LAMIVEX_BENCH_DIR:-build-bench}"

# Reference packages of the benchmarks, one line per benchmark area.
REFERENCES=(
  python3-matplotlib python3-numpy # views/fieldplot: pcolormesh + savefig
  python3-pandas                   # data/curves: read_csv beside the ASCII import
  python3-scipy                    # data/curves: curve_fit beside the curve fit
  libmuparser-dev libgsl-dev       # core/terms, data/curves: muparser, multifit_nlinear
)
missing=()
for pkg in "${REFERENCES[@]}"; do
  dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLAMIVEX_BENCH=ON >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"
if [ "${LAMIVEX_BENCH_BUILD_ONLY:-0}" = 1 ]; then exit 0; fi
export QT_QPA_PLATFORM=offscreen
find "$BUILD_DIR/bench" -type f -executable -name 'bench_*' | sort | while read -r b; do
  echo "== $b"
  "$b" "$@"
done
