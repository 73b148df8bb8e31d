#!/usr/bin/env bash
# Builds the benchmarks (Release) and prints one table of every ratio the
# project measures against a reference: job, reference, ratio (min and
# median over the rounds), target, verdict, and the command that gives the
# figure. The references are installed here (and only here) when missing.
#
#   LAMIVEX_BENCH_DIR     build folder (build-bench)
#   LAMIVEX_BENCH_ROUNDS  rounds per ratio (3)
#   LAMIVEX_BENCH_JOBS    build jobs (all cores)
#   LAMIVEX_BENCH_ONLY    a pattern: only the rows whose job matches it
#   LAMIVEX_BENCH_RESULTS a folder that keeps the JSON output of every row
#   LAMIVEX_BENCH_BUILD_ONLY=1 stops after the build.
#   LAMIVEX_BENCH_ALL=1   also runs every benchmark once, as before.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${LAMIVEX_BENCH_DIR:-build-bench}"
ROUNDS="${LAMIVEX_BENCH_ROUNDS:-3}"
JOBS="${LAMIVEX_BENCH_JOBS:-$(nproc)}"

# Reference packages of the benchmarks, one line per benchmark area.
REFERENCES=(
  python3-matplotlib python3-numpy # views/fieldplot: pcolormesh + savefig; core/terms: numpy
  python3-pandas                   # data/curves: read_csv beside the ASCII import
  python3-scipy                    # data/curves: curve_fit beside the curve fit
  python3-vtk9                     # viewers/tomography: VTK's ray caster beside Varnel's view
  libmuparser-dev libgsl-dev       # core/terms, data/curves: muparser, multifit_nlinear
  hyperfine xvfb xauth             # programs: start-up times; the OpenGL view on a virtual display
)
missing=()
for pkg in "${REFERENCES[@]}"; do
  dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLAMIVEX_BENCH=ON >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS"
if [ "${LAMIVEX_BENCH_BUILD_ONLY:-0}" = 1 ]; then exit 0; fi
export QT_QPA_PLATFORM=offscreen

if [ "${LAMIVEX_BENCH_ALL:-0}" = 1 ]; then
  find "$BUILD_DIR/bench" -type f -executable -name 'bench_*' | sort | while read -r b; do
    echo "== $b"
    case "$b" in
      */viewers/tomography/qt/* | */viewers/scene3d/qt/*) xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$b" ;;
      *) "$b" ;;
    esac
  done
fi

# job | reference | binary (below bench/) | benchmark | counter | target [| scope]
# (a target of "-": the ratio is shown, no target is set for it; a scope of
# "engine": no window of the programs reaches the timed code, the ratio and
# its target are shown and the verdict says "engine only", counted neither
# as met nor as missed)
ROWS=(
  "open a 64^3 field, 4 steps (294 MB), extremes included|plain read of the file|data/fields/bench_data_fields_FieldLoadBench|OpenVersusPlainRead/iterations:10|ratio|1.5"
  "user-defined value over 10^6 points of a loaded field (TCustDefValue::getValues)|muparser bulk mode on the decoded components|core/terms/bench_core_terms_TermEvaluationBench|BM_CustDefOverMuparser/iterations:5|ratio|1.0|engine"
  "user-defined value over 10^6 points of a loaded field (TCustDefValue::getValues)|numpy on the decoded components|core/terms/bench_core_terms_TermEvaluationBench|BM_CustDefOverNumpy/iterations:3|ratio|1.0|engine"
  "power-law fit of 10^4 points by a model of point residuals (TQVCurveFit::fit, difference Jacobian)|GSL multifit_nlinear, its forward-difference Jacobian, same tolerance|data/curves/bench_data_curves_CurveFitBench|BM_EngineOverGslRatio|ratio|1.0|engine"
  "power-law fit of 10^4 points by a model of point residuals (TQVCurveFit::fit, difference Jacobian)|scipy curve_fit (MINPACK), its forward-difference Jacobian, same tolerance|data/curves/bench_data_curves_CurveFitBench|BM_EngineOverScipyRatio/iterations:3|ratio|1.0|engine"
  "exponential average of the yield strength data (the choice exponential: TMultiDataViewLogic::setAverageFunction, all and selected), residual example|GSL multifit_nlinear, same model, slopes, start and tolerance|modules/residual/qt/bench_modules_residual_qt_YieldAverageFitBench|BM_ChoiceOverGslRatio|ratio|1.0"
  "exponential average of the yield strength data (the choice exponential: TMultiDataViewLogic::setAverageFunction, all and selected), residual example|scipy curve_fit (MINPACK), same model, slopes, start and tolerance|modules/residual/qt/bench_modules_residual_qt_YieldAverageFitBench|BM_ChoiceOverScipyRatio/iterations:3|ratio|1.0"
  "fill Varnel's volume, 28 components, 4 steps|decoding the same values|viewers/tomography/bench_viewers_tomography_VolumeFillBench|BM_FillOverDecode/iterations:50|ratio|2.0"
  "field page component switch, 201x101 plane|plain render at the plot's size|views/fieldplot/bench_views_fieldplot_FieldPlotPageBench|BM_SwitchOverPlainRender/iterations:5|ratio|1.3"
  "field page component switch, 201x101 plane with displacements|plain render at the plot's size|views/fieldplot/bench_views_fieldplot_FieldPlotPageBench|BM_DisplacedSwitchOverPlainRender/iterations:5|ratio|1.3"
  "export dialog's Save of the density plot, 201x201 plane, its default 16 cm at 500 dpi: 3150x3780 PNG written (SaveDimensionedDensityPlot)|matplotlib pcolormesh + savefig, same pixel size at 500 dpi|views/fieldplot/bench_views_fieldplot_FieldPlotPngBench|BM_PngOverMatplotlib/iterations:2|ratio|0.5"
  "read or refuse a flat 200 kB chain (parseTermOfType, written text)|plain tokeniser on the same text|core/terms/bench_core_terms_TermParseBench|BM_ChainOverTokeniser/iterations:100|ratio|2.0"
  "Varnel frame (VolumeView::paintGL), 128^3 at 800x600, its default look: 1.6 samples per voxel, lit, by value|VTK GPU ray caster, same sampling, transfer function, shading and camera|viewers/tomography/qt/bench_viewers_tomography_qt_VolumeFrameBench|BM_LitFrameOverVtk/iterations:2/real_time|ratio|1.0"
  "Varnel frame (VolumeView::paintGL), 128^3 at 800x600, unlit, 1.6 samples per voxel, by value|VTK GPU ray caster, same sampling, transfer function and camera, unshaded|viewers/tomography/qt/bench_viewers_tomography_qt_VolumeFrameBench|BM_UnlitFrameOverVtk/iterations:2/real_time|ratio|1.0"
  "Doralin on screen, Hertz example, frame after frame (frame time)|plain QOpenGLWidget window of the scene view's size, same triangles|viewers/scene3d/qt/bench_viewers_scene3d_qt_SceneFrameBench|BM_OnScreenOverPlainWidget/iterations:1/real_time|ratio|-"
  "Doralin on screen, Hertz example, frame after frame (frame time)|plain native QOpenGLWindow of the scene view's size, same triangles and headline|viewers/scene3d/qt/bench_viewers_scene3d_qt_SceneFrameBench|BM_OnScreenOverPlainWindow/iterations:1/real_time|ratio|1.0"
  "first open of the Strelvo results, 64^3 field, with the results window and its graph built (the module's resultFieldChanged, updateForm, results sheet shown and drawn)|copy of the field's store into fresh memory plus the repeat open|modules/strelvo/qt/bench_modules_strelvo_qt_StrelvoResultsOpenBench|BM_FirstOpenOverCopyAndRepeat/iterations:3|ratio|2.0"
  "open a 5 MB project ini|Python configparser|persistence/ini/bench_persistence_ini_IniParseBench|BM_OpenOverConfigparser/iterations:3|ratio|1.0"
  "ASCII import of 10^6 rows|numpy loadtxt|data/curves/bench_data_curves_AsciiImportBench|BM_TabsOverNumpyLoadtxt/iterations:5|ratio|1.0"
  "ASCII import of 10^6 rows|pandas read_csv|data/curves/bench_data_curves_AsciiImportBench|BM_TabsOverPandas/iterations:5|import_over_pandas|1.0"
  "load page ASCII import chain, 10^6 x 3: the project open with the table, program start to its painted window (quarnis-project-open)|pandas read_csv plus the open without the table|pages/load/bench_pages_load_ProjectTableOpenBench|BM_ProjectOpenWithTableOverPandas/iterations:3|ratio|1.0"
  "load page ASCII import chain, 10^6 x 3: peak resident memory of that open (child ru_maxrss)|2 x the file plus the open without the table|pages/load/bench_pages_load_ProjectTableOpenBench|BM_ProjectOpenWithTableOverPandas/iterations:3|peak_ratio|1.0"
  "field value decode|plain copy of the bytes|data/fields/bench_data_fields_FieldValueDecodeBench|BM_DecodeVersusCopy|ratio|1.5"
  "section \"calculation\" and the result field of a 201x201x101 region|field factory's plain creation|pages/calculation/bench_pages_calculation_CalcPageFieldBench|BM_PrepareOverPlainCreation/iterations:5|ratio|1.2"
  "value browser open, 1000x1000 plane (280 MB field)|decoding the plane in stored order|views/results/qt/bench_views_results_qt_ValueBrowserBench|BM_OpenOverDecode/iterations:5|ratio|2.0"
  "line graph component switch, Hertz field|QCustomPlot setData + replot, same points and look|views/results/qt/bench_views_results_qt_LineGraphSwitchBench|BM_SwitchOverPlainReplot/iterations:5|ratio|1.3"
  "intrinsic stress result page, 41x21x31 two-step field|two plain field plot redraws|modules/istress/bench_modules_istress_ResultPageBench|BM_ShowOverTwoPlainRedraws/iterations:5|ratio|1.5"
)

RESULTS="${LAMIVEX_BENCH_RESULTS:-$(mktemp -d)}"
mkdir -p "$RESULTS"
if [ -z "${LAMIVEX_BENCH_RESULTS:-}" ]; then trap 'rm -rf "$RESULTS"' EXIT; fi
i=0
for row in "${ROWS[@]}"; do
  IFS='|' read -r job ref bin name counter target scope <<<"$row"
  i=$((i + 1))
  if [ -n "${LAMIVEX_BENCH_ONLY:-}" ] && ! grep -qi -- "$LAMIVEX_BENCH_ONLY" <<<"$job"; then continue; fi
  exe="$BUILD_DIR/bench/$bin"
  filter="^${name%%/*}\$|^${name%%/*}/"
  cmd="$exe --benchmark_filter='$filter' --benchmark_repetitions=$ROUNDS"
  case "$bin" in
    viewers/tomography/qt/* | viewers/scene3d/qt/*) cmd="xvfb-run -a -s '-screen 0 1280x1024x24' env QT_QPA_PLATFORM=xcb $cmd" ;;
  esac
  echo "[$i/${#ROWS[@]}] $job / $ref" >&2
  if [ -x "$exe" ]; then
    eval "$cmd --benchmark_out='$RESULTS/$i.json' --benchmark_out_format=json" >/dev/null 2>&1 || true
  fi
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$job" "$ref" "$name" "$counter" "$target" "$cmd" "${scope:-}" >"$RESULTS/$i.row"
done

# hyperfine: Quarnis's start to its first painted window (the start dialog)
# beside the Qt hello-world window painted, on a virtual X display, one run
# of bench/quarnis-start.sh per round.
start_cmd="LAMIVEX_BUILD_DIR=$BUILD_DIR RUNS=20 bench/quarnis-start.sh"
if [ -z "${LAMIVEX_BENCH_ONLY:-}" ] || grep -qi -- "${LAMIVEX_BENCH_ONLY}" <<<"quarnis start dialog"; then
  echo "[start] quarnis start dialog / qt hello window" >&2
  : >"$RESULTS/start.txt"
  for _ in $(seq "$ROUNDS"); do
    LAMIVEX_BUILD_DIR="$BUILD_DIR" LAMIVEX_BENCH_JOBS="$JOBS" RUNS=20 bench/quarnis-start.sh 2>/dev/null |
      sed -n 's/^quarnis start dialog \/ qt hello window = \([0-9.]*\).*/\1/p' >>"$RESULTS/start.txt" || true
  done
fi

python3 - "$RESULTS" "$start_cmd" <<'PY'
import glob, json, os, statistics, sys
results, start_cmd = sys.argv[1], sys.argv[2]
rows = []
def verdict(values, target, scope, differs):
    if scope == "engine":
        # no window reaches the timed code: shown, never a verdict
        return "engine only" + ("" if values else " (not run)")
    if not values:
        return "not run"
    if target is None:
        return "no target"
    # a product whose results differ from the reference's has not met anything
    if differs:
        return "miss"
    return "met" if statistics.median(values) <= target else "miss"
def key(path):
    return int(os.path.basename(path).split(".")[0])
for path in sorted(glob.glob(os.path.join(results, "*.row")), key=key):
    fields = open(path).read().rstrip("\n").split("\t")
    job, ref, name, counter, target, cmd = fields[:6]
    scope = fields[6].strip() if len(fields) > 6 else ""
    values, note, differs = [], "", False
    out = path[:-4] + ".json"
    try:
        runs = json.load(open(out)).get("benchmarks", []) if os.path.exists(out) else []
    except ValueError:
        runs, note = [], "no readable output"
    if True:
        for b in runs:
            if b.get("run_type") != "iteration" or b.get("run_name", b["name"]).split("/")[0] != name.split("/")[0]:
                continue
            if b.get("error_occurred"):
                note = b.get("error_message", "error")
                continue
            if counter in b and b[counter] > 0:
                values.append(b[counter])
            for check in ("same_values", "same_params"):
                if check in b and b[check] != 1:
                    note, differs = check + " = 0", True
    rows.append((job, ref, values, None if target == "-" else float(target), cmd, note, scope, differs))
start = os.path.join(results, "start.txt")
if os.path.exists(start):
    values = [float(x) for x in open(start).read().split()]
    rows.append(("Quarnis start to the first painted start dialog", "Qt hello-world window painted", values, 1.5, start_cmd, "", "", False))
head = ("job", "reference", "min", "median", "target", "verdict")
table = []
counts = {}
for job, ref, values, target, cmd, note, scope, differs in rows:
    lo = f"{min(values):.3f}" if values else "-"
    med = f"{statistics.median(values):.3f}" if values else "-"
    v = verdict(values, target, scope, differs)
    counts[v] = counts.get(v, 0) + 1
    v += f" ({note})" if note else ""
    table.append((job, ref, lo, med, "-" if target is None else f"<= {target:g}", v))
width = [max(len(r[k]) for r in [head] + table) for k in range(len(head))]
line = lambda r: "  ".join(c.ljust(w) for c, w in zip(r, width)).rstrip()
print(line(head))
print("  ".join("-" * w for w in width))
for r in table:
    print(line(r))
print()
met, miss = counts.get("met", 0), counts.get("miss", 0)
engine = sum(n for v, n in counts.items() if v.startswith("engine only"))
print(f"{met + miss} verdict rows run: {met} met, {miss} miss; {engine} engine only (no window reaches them: not counted)")
print()
print("Each ratio is the product's time over the reference's, taken in one run; the commands:")
for n, (job, ref, values, target, cmd, note, scope, differs) in enumerate(rows, 1):
    print(f"  {n:2d}. {job} / {ref}: {cmd}")
PY
