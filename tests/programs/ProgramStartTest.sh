#!/usr/bin/env bash
# Runs the built programs as a user at a terminal would, without a display:
# --help, -h and --version answer with status 0, an unknown option with the
# usage and status 2, each within 2 s and without a window; a program
# started without a display says so and ends with status 1, and so does one
# whose display cannot be reached.
# Usage: ProgramStartTest.sh <bin dir> <project version>
set -uo pipefail
bin=$1
version=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_STATE_HOME=$work/home/state
mkdir -p "$HOME"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run <expected status> <program> <args...>: the status, stdout and stderr.
run() {
  local expected=$1 program=$2
  shift 2
  local status=0
  if [ -n "${STAYS:-}" ]; then
    # A program that keeps its window: still running after a few seconds.
    timeout -s TERM "$STAYS" "$bin/$program" "$@" >"$work/out" 2>"$work/err" || status=$?
  else
    timeout -s KILL 2 "$bin/$program" "$@" >"$work/out" 2>"$work/err" || status=$?
  fi
  if [ "$status" -ne "$expected" ]; then
    fail "$program $* ended with status $status, not $expected"
    cat "$work/out" "$work/err" >&2
    return 1
  fi
}

for program in quarnis varnel doralin; do
  title=${program^}
  for help in --help -h; do
    run 0 "$program" "$help" || continue
    grep -q "^usage: $program \[project" "$work/out" || fail "$program $help prints no usage"
    [ -s "$work/err" ] && fail "$program $help wrote on standard error: $(cat "$work/err")"
  done
  if run 0 "$program" --version; then
    grep -qx "$title (Lamivex viewer edition) $version" "$work/out" ||
      fail "$program --version printed: $(cat "$work/out")"
  fi
  # The usage wins wherever it stands; a project named before it is not opened.
  run 0 "$program" missing.qvp --help
  for bogus in --bogus -x; do
    if run 2 "$program" "$bogus"; then
      grep -q "unknown option $bogus" "$work/err" || fail "$program $bogus does not name the option"
      grep -q "^usage: $program" "$work/err" || fail "$program $bogus prints no usage on standard error"
      [ -s "$work/out" ] && fail "$program $bogus wrote on standard output"
    fi
  done
  # No display: the message, status 1, and no abort of the toolkit.
  for args in "" "missing.qvp" "-- -named.qvp"; do
    # shellcheck disable=SC2086
    if run 1 "$program" $args; then
      grep -q "no display found" "$work/err" || fail "$program $args without a display printed: $(cat "$work/err")"
    fi
  done
  # A display that is named but cannot be reached.
  if DISPLAY=:4711 run 1 "$program"; then
    grep -q "the display :4711 cannot be reached" "$work/err" ||
      fail "$program with an unreachable display printed: $(cat "$work/err")"
  fi
done

# A project that does not exist: said on standard error; the window stays.
if QT_QPA_PLATFORM=offscreen STAYS=6 run 124 quarnis "$work/missing.qvp"; then
  grep -q "the project $work/missing.qvp does not exist" "$work/err" ||
    fail "quarnis did not say that the project does not exist: $(cat "$work/err")"
fi

# Quarnis takes its test mode with a dash too; that is no unknown option.
if QT_QPA_PLATFORM=offscreen STAYS=5 run 124 quarnis -testmode; then
  grep -q "unknown option" "$work/err" && fail "quarnis refused -testmode"
fi

[ "$failures" -eq 0 ] || exit 1
echo "the programs answered their options and the missing display"
