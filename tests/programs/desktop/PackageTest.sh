#!/usr/bin/env bash
# Builds the Debian package and checks it: run-time dependencies only, a
# dependency for every library the binaries name and the AVI writer loads,
# the suite's files in it, lintian without errors or warnings, and Quarnis's
# test mode installed by dpkg into a root of its own.
# Usage: PackageTest.sh <build dir> <desktop tests>
set -euo pipefail
build=$1
tests=$2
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

# The package owning a library file ("" when none); merged /usr registers
# some files under /lib.
owner() {
  local path=$1 real found
  real=$(readlink -f "$path")
  for p in "$path" "$real" "${real#/usr}"; do
    found=$(dpkg-query -S "$p" 2>/dev/null | sed -n '1s/:.*//p') || true
    if [ -n "$found" ]; then echo "$found"; return; fi
  done
}
# The package of a library given by its soname, as the loader finds it.
soname_owner() {
  local path
  path=$(ldconfig -p | awk -v s="$1" '$1 == s && /x86-64/ { print $NF; exit }')
  [ -n "$path" ] || fail "no $1 on this machine"
  owner "$path"
}
depends_on() { grep -qx "$1" <<<"$names"; }

# Installed by dpkg into an empty root (the libraries are the host's).
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --force-not-root -i "$deb" >"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log" >&2; fail "dpkg could not install the package into $root"; }

# Every library a binary of the package names comes from a dependency.
while read -r elf; do
  for soname in $(readelf -d "$elf" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    pkg=$(soname_owner "$soname")
    [ -n "$pkg" ] || fail "$soname (named by ${elf#"$root"}) belongs to no package"
    depends_on "$pkg" || fail "${elf#"$root"} links $soname of $pkg, which the package does not depend on"
  done
done < <(find "$root/usr/bin" -type f)

export HOME=$work/home QT_QPA_PLATFORM=offscreen
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_STATE_HOME XDG_CACHE_HOME LAMIVEX_DATA_DIR
mkdir -p "$HOME"
"$root/usr/bin/quarnis" testmode || fail "the packaged quarnis's test mode ended with status $?"
if [ -s "$HOME/.local/state/Orvik/quarnis.testlog" ]; then
  cat "$HOME/.local/state/Orvik/quarnis.testlog" >&2
  fail "the packaged quarnis's test mode logged errors"
fi

# A video written by the AVI writer: each library it opens itself comes
# from a dependency (what those libraries need comes with their packages).
LD_DEBUG=files LD_DEBUG_OUTPUT=$work/ld LAMIVEX_VIDEO_FILE=$work/video.avi \
  "$tests" --gtest_filter='InstalledVideo.*' >"$work/video.out" 2>&1 ||
  { cat "$work/video.out" >&2; fail "the AVI writer wrote no video"; }
grep -q 'PASSED  \] 1 test' "$work/video.out" || { cat "$work/video.out" >&2; fail "the video test did not run"; }
opened=$(cat "$work"/ld.* | sed -n "s|.*file=\([^ ]*\) .*dynamically loaded by $tests .*|\1|p" | sort -u)
grep -q '^libavformat\.so\.' <<<"$opened" || fail "the AVI writer opened no libavformat (opened: $opened)"
for soname in $opened; do
  pkg=$(soname_owner "$soname")
  depends_on "$pkg" || fail "the AVI writer opens $soname of $pkg, which the package does not depend on"
done

files=$(dpkg-deb -c "$deb")
for f in ./usr/bin/quarnis ./usr/bin/varnel ./usr/bin/doralin ./usr/share/lamivex/help/custdefvalues.html \
         ./usr/share/lamivex/help/fieldcomplist.pdf \
         ./usr/share/applications/org.lamivex.Doralin.desktop ./usr/share/doc/lamivex/copyright; do
  grep -q " $f\$" <<<"$files" || fail "$f is not in the package"
done
lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || fail "lintian reports errors or warnings"
echo "package $(basename "$deb") checked"
