#!/usr/bin/env bash
# Installs the Debian packages on this machine (as root): the build's library and jar, and the
# other Qt's library when the build names that build (ARVEL_OTHER_QT_BUILD). Runs the gallery
# against the installed library and jar (not the build tree's) on each Qt, and without a choice
# (Qt 6 first), removes the packages again and checks that nothing of them is left. Not part of
# ctest: it changes the machine.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" = 0 ] || { echo "run as root: it installs and removes packages" >&2; exit 1; }
tools/build.sh
build=$(realpath "${ARVEL_BUILD_DIR:-build}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

. "$(dirname "$0")/build-qt.sh"
builds=("$build")
other=$(sed -n 's/^ARVEL_OTHER_QT_BUILD:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -n "$other" ] && builds+=("$(realpath "$other")")
qts=()
for b in "${builds[@]}"; do
  cpack --config "$b/CPackConfig.cmake" -G DEB -B "$work/debs$(build_qt "$b")" >/dev/null
  qts+=("$(build_qt "$b")")
done
# the jar's package is the same from either build: one of them
debs=("$work"/debs*/libarvel-qt[0-9]*.deb "$work/debs${qts[0]}"/libarvel-qt-java_*.deb)
packages=$(for d in "${debs[@]}"; do dpkg-deb -f "$d" Package; done | tr "\n" " ")
echo "installing: $(basename -a "${debs[@]}" | tr '\n' ' ')"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${debs[@]}" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install"; }
files=$(dpkg -L $packages | sort -u)
soname() { if [ "$1" = 5 ]; then echo libarvel-qt.so.1; else echo "libarvel-qt$1.so.1"; fi; }
for qt in "${qts[@]}"; do
  ldconfig -p | grep -q "$(soname "$qt") " || fail "$(soname "$qt") is not in the linker's cache"
done

# The gallery's own jar and screenshot library from each build, in folders of their own (the
# screenshot library is built on its build's Qt); the toolkit's jar and library only as installed.
cp "$build/gallery.jar" "$work/"
for b in "${builds[@]}"; do mkdir "$work/qt$(build_qt "$b")" && cp "$b/libarvel-gallery.so" "$work/qt$(build_qt "$b")/"; done
jar=/usr/share/java/arvel-qt.jar
[ -f "$jar" ] || fail "no $jar"
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 XDG_RUNTIME_DIR=$work/runtime
# it runs as root: the gallery's web view needs Chromium's sandbox turned off
export QTWEBENGINE_DISABLE_SANDBOX=1
mkdir -m 700 "$XDG_RUNTIME_DIR"
. "$(dirname "$0")/find-jdk.sh"
# each Qt by its choice, then no choice: Qt 6 when it is installed
choices=()
for qt in "${qts[@]}"; do choices+=("$qt $qt"); done
case " ${qts[*]} " in *" 6 "*) choices+=("none 6");; *) choices+=("none 5");; esac
for choice in "${choices[@]}"; do
  set -- $choice
  option=()
  [ "$1" = none ] || option=(-Darvel.qt="$1")
  (cd "$work" && env -u ARVEL_QT LD_LIBRARY_PATH="$work/qt$2" LD_PRELOAD="$JAVA_HOME/lib/libjsig.so" \
    "$java" "$native_access" -Xcheck:jni "${option[@]}" -cp "$jar:$work/gallery.jar" org.vantor.nuv.examples.Gallery --once "$work/gallery.png") \
    >"$work/gallery.log" 2>&1 || { cat "$work/gallery.log"; fail "the gallery against the installed packages ($1)"; }
  loaded=$(sed -n 's/^library //p' "$work/gallery.log")
  echo "gallery ($1): $(tail -1 "$work/gallery.log"), library $loaded"
  case $loaded in "/usr/lib/"*"/$(soname "$2")"*" on Qt $2") ;; *) fail "library loaded from $loaded";; esac
  grep -q "screenshot .* saved" "$work/gallery.log" || fail "no screenshot"
done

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
