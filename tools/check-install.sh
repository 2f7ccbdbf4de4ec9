#!/usr/bin/env bash
# Installs the two Debian packages on this machine (as root), runs the gallery against the
# installed library and jar (not the build tree's), removes the packages again and checks that
# nothing of them is left. Not part of ctest: it changes the machine.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" = 0 ] || { echo "run as root: it installs and removes packages" >&2; exit 1; }
tools/build.sh
build=$(realpath "${ARVEL_BUILD_DIR:-build}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/debs" >/dev/null
debs=("$work"/debs/*.deb)
packages=$(for d in "${debs[@]}"; do dpkg-deb -f "$d" Package; done | tr "\n" " ")
echo "installing: $(basename -a "${debs[@]}" | tr '\n' ' ')"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${debs[@]}" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install"; }
files=$(dpkg -L $packages | sort -u)
ldconfig -p | grep -q "libarvel-qt.so.1 " || fail "the library is not in the linker's cache"

# The gallery's own jar and screenshot library from the build, in a folder of their own; the
# toolkit's jar and library only as installed.
cp "$build/gallery.jar" "$build/libarvel-gallery.so" "$work/"
jar=/usr/share/java/arvel-qt.jar
[ -f "$jar" ] || fail "no $jar"
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 XDG_RUNTIME_DIR=$work/runtime
# it runs as root: the gallery's web view needs Chromium's sandbox turned off
export QTWEBENGINE_DISABLE_SANDBOX=1
mkdir -m 700 "$XDG_RUNTIME_DIR"
. "$(dirname "$0")/find-jdk.sh"
(cd "$work" && LD_LIBRARY_PATH=$work LD_PRELOAD=$JAVA_HOME/lib/libjsig.so \
  "$java" "$native_access" -Xcheck:jni -cp "$jar:$work/gallery.jar" org.vantor.nuv.examples.Gallery --once "$work/gallery.png") \
  >"$work/gallery.log" 2>&1 || { cat "$work/gallery.log"; fail "the gallery against the installed packages"; }
loaded=$(sed -n 's/^library //p' "$work/gallery.log")
echo "gallery: $(tail -1 "$work/gallery.log"), library $loaded"
case $loaded in /usr/lib/*/libarvel-qt.so.1*) ;; *) fail "library loaded from $loaded";; esac
grep -q "screenshot .* saved" "$work/gallery.log" || fail "no screenshot"

echo "removing: $packages"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq $packages >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get purge"; }
left=$(for f in $files; do [ -e "$f" ] && [ ! -d "$f" ] && echo "$f"; done || true)
[ -z "$left" ] || fail "left behind: $left"
for f in $files; do
  # folders of their own (not shared ones such as /usr/share/java) go too
  case $f in */doc/libarvel-qt*|*/lintian/overrides/libarvel*) [ -e "$f" ] && fail "left behind: $f";; esac
done
ldconfig -p | grep -q "libarvel-qt" && fail "the linker's cache still lists the library"
dpkg-query -W $packages >/dev/null 2>&1 && fail "dpkg still knows the packages"
echo "installed, ran the gallery against /usr, removed: nothing left"
