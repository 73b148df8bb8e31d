#!/usr/bin/env bash
# Peak memory and time of Quarnis opening a project whose load page names a
# measurement table (load, depth, time under a header line), for tables of
# 10^5, 10^6 and 10^7 rows (or the row counts given as arguments), beside
# pandas' read_csv of the same table. The program is Quarnis's own start
# with the project on its command line, ended right after the first paint
# of its window with the opened project (bench/programs/ProjectShownExit.cpp);
# its baseline is the open of the same project without a table. Each figure
# is measured with /usr/bin/time -v, best of $RUNS runs (3). Targets: peak
# <= 2 x the file + the baseline's peak, time <= read_csv + the baseline's
# time. The tables are written to a scratch folder removed at the end.
#
#   LAMIVEX_BENCH_DIR   Release build folder (build-bench), built here
#   LAMIVEX_OPEN_BIN    another quarnis-project-open binary (nothing is built)
#   RUNS                runs per figure (3)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${LAMIVEX_BENCH_DIR:-build-bench}"
RUNS="${RUNS:-3}"
if [ $# -eq 0 ]; then set -- 100000 1000000 10000000; fi

if [ -n "${LAMIVEX_OPEN_BIN:-}" ]; then
  OPEN="$LAMIVEX_OPEN_BIN"
  EXAMPLES="$(dirname "$OPEN")/lamivex-examples"
else
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLAMIVEX_BENCH=ON >/dev/null
  cmake --build "$BUILD_DIR" -j "${LAMIVEX_BENCH_JOBS:-$(nproc)}" --target quarnis-project-open lamivex-examples >/dev/null
  OPEN="$BUILD_DIR/bin/quarnis-project-open"
  EXAMPLES="$BUILD_DIR/bin/lamivex-examples"
fi
[ -x "$EXAMPLES" ] || EXAMPLES="$(command -v lamivex-examples || true)"
[ -x "$OPEN" ] && [ -n "$EXAMPLES" ] || { echo "quarnis-project-open or lamivex-examples missing" >&2; exit 1; }
OPEN="$(realpath "$OPEN")"
# Debian's interpreter, which the packages of the benchmarks serve.
PY="${LAMIVEX_PYTHON:-/usr/bin/python3}"
"$PY" -c 'import pandas' 2>/dev/null || { echo "python3-pandas is missing (scripts/bench.sh installs it)" >&2; exit 1; }

WORK="$(mktemp -d "${TMPDIR:-/tmp}/table-open.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/home/config" \
  XDG_STATE_HOME="$WORK/home/state" XDG_CACHE_HOME="$WORK/home/cache" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
"$EXAMPLES" "$XDG_DATA_HOME" >/dev/null 2>&1

# The Hertz example: without a curve (the baseline), and naming a table in mN and nm.
example="$XDG_DATA_HOME/example/hertz_sphere"
tr -d '\r' <"$example.qvp" | sed 's/^curveFile=.*/curveFile=/' >"$WORK/base.qvp"
cp "$example.rdat" "$WORK/base.rdat"
project() { # rows
  sed -e "s/^curveFile=.*/curveFile=meas_$1.txt/" -e 's/^\[indenter\]$/[indenter]\nfForceSpinsave=-3\nfHeightSpinsave=-3/' \
    "$WORK/base.qvp" >"$WORK/table_$1.qvp"
  cp "$WORK/base.rdat" "$WORK/table_$1.rdat"
  awk -v n="$1" 'BEGIN {
    print "load (mN)\tdepth (nm)\ttime (s)"
    for (i = 0; i < n; i++) {
      t = i / n; up = t < 0.5 ? 2 * t : 2 - 2 * t
      printf "%.6f\t%.5f\t%.4f\n", 10 * up * up + 0.01 + 0.001 * sin(i * 0.37), 200 * sqrt(up) + 1, 60000 * t
    }
  }' >"$WORK/meas_$1.txt"
}

# best "seconds peak_kB" of $RUNS runs of a command
measure() {
  local best_t="" best_m=""
  for _ in $(seq "$RUNS"); do
    /usr/bin/time -v -o "$WORK/time.txt" "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
    local t m
    t="$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$WORK/time.txt" |
      awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }')"
    m="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$WORK/time.txt")"
    if [ -z "$best_t" ] || awk -v a="$t" -v b="$best_t" 'BEGIN { exit !(a < b) }'; then best_t="$t"; fi
    if [ -z "$best_m" ] || [ "$m" -lt "$best_m" ]; then best_m="$m"; fi
  done
  echo "$best_t $best_m"
}
# best read_csv seconds (timed inside Python) of $RUNS runs
read_csv_seconds() {
  "$PY" - "$1" "$RUNS" <<'PY'
import sys, time
import pandas
best = 1e9
for _ in range(int(sys.argv[2])):
    t0 = time.perf_counter()
    pandas.read_csv(sys.argv[1], sep="\t", skiprows=1, header=None)
    best = min(best, time.perf_counter() - t0)
print(best)
PY
}

read -r base_t base_m < <(measure "$OPEN" "$WORK/base.qvp")
read -r imp_t imp_m < <(measure "$PY" -c 'import pandas')
printf 'Quarnis open without a table: %.2f s, peak %d MB; python3 with pandas imported: %.2f s, peak %d MB\n' \
  "$base_t" $((base_m / 1024)) "$imp_t" $((imp_m / 1024))
printf '%-9s %8s | %8s %8s %8s %7s | %8s %8s %7s | %9s %10s\n' rows file_MB open_s target_s read_csv time_x \
  peak_MB target_MB peak_x pandas_MB pandas_s
for n in "$@"; do
  project "$n"
  file_b=$(stat -c %s "$WORK/meas_$n.txt")
  read -r t m < <(measure "$OPEN" "$WORK/table_$n.qvp")
  csv_t="$(read_csv_seconds "$WORK/meas_$n.txt")"
  read -r pt pm < <(measure "$PY" -c "import pandas; pandas.read_csv('$WORK/meas_$n.txt', sep='\t', skiprows=1, header=None)")
  awk -v n="$n" -v fb="$file_b" -v t="$t" -v m="$m" -v bt="$base_t" -v bm="$base_m" -v csv="$csv_t" \
    -v pm="$pm" -v pt="$pt" 'BEGIN {
    tt = bt + csv; tm = 2 * fb / 1048576 + bm / 1024
    printf "%-9d %8.1f | %8.2f %8.2f %8.3f %7.2f | %8.0f %8.0f %7.2f | %9.0f %10.2f\n", n, fb / 1048576, t, tt, csv,
      t / tt, m / 1024, tm, (m / 1024) / tm, pm / 1024, pt
  }'
  rm -f "$WORK/meas_$n.txt"
done
echo "open_s: Quarnis started on the project up to its painted window; target_s: the open without a table"
echo "plus read_csv (timed inside Python); target_MB: 2 x the file plus the open without a table;"
echo "pandas_MB/pandas_s: python3 -c 'import pandas; pandas.read_csv(...)' as a whole process; x: over target."
