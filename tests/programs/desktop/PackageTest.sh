#!/usr/bin/env bash
# Builds the Debian package and checks it: run-time dependencies only, the
# suite's files in it, and lintian without errors or warnings.
# Usage: PackageTest.sh <build dir>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/lamivex_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 qt6-qpa-plugins; do
  [[ "$depends" == *"$lib"* ]] || fail "the package does not depend on $lib"
done
# Package names only, without versions and alternatives.
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/ //g' | grep -v '^$')
while read -r name; do
  case "$name" in
    *-dev | cmake | g++* | gcc | gcc-* | ninja-build | clang* | make | libgtest* | libbenchmark*)
      fail "the package depends on a build tool ($name)" ;;
  esac
done <<<"$names"
files=$(dpkg-deb -c "$deb")
for f in ./usr/bin/quarnis ./usr/bin/varnel ./usr/bin/doralin ./usr/share/lamivex/help/custdefvalues.html \
         ./usr/share/lamivex/help/fieldcomplist.pdf \
         ./usr/share/applications/org.lamivex.Doralin.desktop ./usr/share/doc/lamivex/copyright; do
  grep -q " $f\$" <<<"$files" || fail "$f is not in the package"
done
lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || fail "lintian reports errors or warnings"
echo "package $(basename "$deb") checked"
