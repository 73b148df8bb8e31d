#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the suite from there
# with a fresh home: the example program, Quarnis's test mode, Varnel and
# Doralin on an example, the help window, every help page from its opener
# and the example list. Nothing may be written below the prefix.
# Usage: InstallTest.sh <build dir> <desktop tests> <this folder>
set -euo pipefail
build=$1
tests=$2
here=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/quarnis bin/varnel bin/doralin bin/lamivex-examples share/lamivex/help/custdefvalues.html \
         share/lamivex/help/fieldcomplist.pdf \
         share/applications/org.lamivex.Quarnis.desktop share/metainfo/org.lamivex.Quarnis.metainfo.xml \
         share/mime/packages/lamivex.xml share/icons/hicolor/48x48/apps/org.lamivex.Quarnis.png; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done

# Every file of the tree with its size and time; compared at the end.
snapshot() { (cd "$prefix" && find . -printf '%p %y %s %T@\n' | LC_ALL=C sort); }
snapshot > "$work/before"

# A fresh user, no display, no way back into the build tree.
export HOME=$work/home
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_STATE_HOME XDG_CACHE_HOME LAMIVEX_DATA_DIR
export QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
cd "$work"
data=$HOME/.local/share/Orvik
mkdir -p "$data"

"$prefix/bin/lamivex-examples" "$data"
[ -f "$data/example/hertz_sphere.qvp" ] || fail "the installed example program wrote no Hertz example"

"$prefix/bin/quarnis" testmode || fail "quarnis testmode ended with status $?"
[ -f "$HOME/.local/state/Orvik/quarnis.testlog" ] || fail "quarnis wrote no test log in the state folder"
if [ -s "$HOME/.local/state/Orvik/quarnis.testlog" ]; then
  cat "$HOME/.local/state/Orvik/quarnis.testlog" >&2
  fail "quarnis's test mode logged errors"
fi

# The viewers run until they are closed: each must still run after a few
# seconds on the example (status 124 from timeout).
for viewer in varnel doralin; do
  status=0
  timeout -s TERM 6 "$prefix/bin/$viewer" "$data/example/hertz_sphere.qvp" >"$work/$viewer.out" 2>&1 || status=$?
  if [ "$status" -ne 124 ]; then
    cat "$work/$viewer.out" >&2
    fail "$viewer ended with status $status on the example"
  fi
done

LAMIVEX_INSTALLED_PREFIX=$prefix LAMIVEX_INSTALLED_DATA=$data "$tests" --gtest_filter='InstalledSuite.*' \
  >"$work/gtest.out" 2>&1 || { cat "$work/gtest.out" >&2; fail "the installed suite's window tests failed"; }
grep -q 'PASSED  \] 3 tests' "$work/gtest.out" || { cat "$work/gtest.out" >&2; fail "the window tests did not all run"; }

desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net "$prefix"/share/metainfo/org.lamivex.Quarnis.metainfo.xml
# The desktop's databases, built as a desktop builds them, in a copy of the
# installed share folder: a project opens in Quarnis, Doralin and Varnel are
# offered for it as related programs, and animation scripts have a kind of
# their own.
share=$work/share
mkdir -p "$share"
cp -r "$prefix/share/applications" "$prefix/share/mime" "$share/"
if command -v update-mime-database >/dev/null; then
  update-mime-database "$share/mime"
  grep -q ':application/x-lamivex-project:\*\.qvp$' "$share/mime/globs2" || fail "the project kind is not registered"
  grep -q ':application/x-lamivex-animation-script:\*\.qvas$' "$share/mime/globs2" ||
    fail "the animation script kind is not registered"
  grep -qx 'application/x-lamivex-project application/x-lamivex-data' "$share/mime/subclasses" ||
    fail "the project kind is no kind of the viewers' data"
fi
if command -v update-desktop-database >/dev/null; then
  update-desktop-database "$share/applications"
  cache=$share/applications/mimeinfo.cache
  grep -qx 'application/x-lamivex-project=org.lamivex.Quarnis.desktop;' "$cache" ||
    { cat "$cache" >&2; fail "the project kind belongs to more than Quarnis"; }
  grep -qx 'application/x-lamivex-data=org.lamivex.Doralin.desktop;org.lamivex.Varnel.desktop;' "$cache" ||
    { cat "$cache" >&2; fail "Doralin and Varnel are not offered for the viewers' data"; }
  grep -qx 'application/x-lamivex-animation-script=org.lamivex.Doralin.desktop;' "$cache" ||
    { cat "$cache" >&2; fail "animation scripts do not belong to Doralin"; }
fi
if command -v gio >/dev/null && command -v update-desktop-database >/dev/null &&
   command -v update-mime-database >/dev/null; then
  # A desktop that knows only this installation (GIO hides entries whose
  # program is not on the path).
  desktop() {
    env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$HOME" XDG_CONFIG_HOME="$work/config" \
      XDG_DATA_HOME="$work/data-home" XDG_DATA_DIRS="$share" gio "$@"
  }
  desktop mime application/x-lamivex-project >"$work/gio" 2>&1 || true
  head -n1 "$work/gio" | grep -q 'org.lamivex.Quarnis.desktop$' ||
    { cat "$work/gio" >&2; fail "the desktop's default for a project is not Quarnis"; }
  for viewer in Doralin Varnel; do
    grep -q "^[[:space:]]*org.lamivex.$viewer.desktop$" "$work/gio" ||
      { cat "$work/gio" >&2; fail "$viewer is not offered for a project"; }
  done
  printf 'rotate;1;1;1\r\n' >"$work/script.qvas"
  desktop info -a standard::content-type "$work/script.qvas" | grep -q 'application/x-lamivex-animation-script' ||
    fail "an animation script is not known as one"
  desktop mime application/x-lamivex-animation-script >"$work/gio" 2>&1 || true
  head -n1 "$work/gio" | grep -q 'org.lamivex.Doralin.desktop$' ||
    { cat "$work/gio" >&2; fail "the desktop's default for an animation script is not Doralin"; }
fi

snapshot > "$work/after"
if ! diff -u "$work/before" "$work/after"; then
  fail "something was written below the installation"
fi
echo "installed suite ran from $prefix without writing below it"
