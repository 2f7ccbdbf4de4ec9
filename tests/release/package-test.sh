#!/usr/bin/env bash
# Builds the Debian packages from a build tree and inspects them: names, contents, SONAME,
# the web engine's library beside it, dependencies found by dpkg-shlibdeps, the jar's manifest, one version from CMakeLists.txt
# everywhere, and lintian (when installed) with no tag left.
# Usage: package-test.sh <source dir> <build dir>
set -euo pipefail
src=$1 build=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

version=$(sed -n 's/^project(arvel-qt VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
major=${version%%.*}
[ -n "$version" ] || fail "no project version"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; fail cpack; }
lib=$out/libarvel-qt${major}_${version}-1_amd64.deb
jar=$out/libarvel-qt-java_${version}-1_all.deb
[ -f "$lib" ] && [ -f "$jar" ] || fail "packages: $(ls "$out")"

field() { dpkg-deb -f "$1" "$2"; }
[ "$(field "$lib" Version)" = "$version-1" ] || fail "library package version"
[ "$(field "$jar" Version)" = "$version-1" ] || fail "jar package version"
depends=$(field "$lib" Depends)
mkdir "$out/lib" "$out/jar"
dpkg-deb -x "$lib" "$out/lib"
dpkg-deb -x "$jar" "$out/jar"
# the web view's engine beside the library, by its SONAME, and what it needs
web=$(find "$out/lib" -name "libarvel-qt-web*.so.$version" -type f)
[ -n "$web" ] || fail "no web engine library"
engine=$(basename "$web" ".so.$version"); engine=${engine#libarvel-qt-}
readelf -d "$web" | grep -q "SONAME.*\[libarvel-qt-$engine.so.$major\]" || fail "web engine SONAME"
[ "$(readlink "$(dirname "$web")/libarvel-qt-$engine.so.$major")" = "$(basename "$web")" ] || fail "no web engine SONAME link"
# the Qt the build found, and its engine: Qt 6 has only QtWebEngine
qt=$(sed -n 's/^ARVEL_QT_MAJOR:[A-Z]*=//p' "$build/CMakeCache.txt")
case $qt/$engine in
  5/webengine) needed_qt="libqt5core5a libqt5gui5 libqt5widgets5 libqt5webenginewidgets5" ;;
  5/webkit) needed_qt="libqt5core5a libqt5gui5 libqt5widgets5 libqt5webkit5" ;;
  6/webengine) needed_qt="libqt6core6 libqt6gui6 libqt6widgets6 libglib2.0-0 libqt6webenginewidgets6" ;;
  *) fail "Qt $qt with engine $engine" ;;
esac
for needed in $needed_qt libx11-6 libc6; do
  echo "$depends" | grep -q "$needed" || fail "no $needed in Depends: $depends"
done
field "$jar" Depends | grep -q "libarvel-qt${major} (= $version-1)" || fail "jar does not depend on its library"
[ "$(field "$jar" Architecture)" = all ] || fail "jar package not arch all"
so=$(find "$out/lib" -name "libarvel-qt.so.$version" -type f)
[ -n "$so" ] || fail "no libarvel-qt.so.$version"
[ "$(readlink "$(dirname "$so")/libarvel-qt.so.$major")" = "libarvel-qt.so.$version" ] || fail "no SONAME link"
readelf -d "$so" | grep -q "SONAME.*\[libarvel-qt.so.$major\]" || fail "SONAME"
find "$out/lib" -name 'libarvel-qt*.so' | grep -q . && fail "development link in the runtime package"
dpkg-deb --ctrl-tarfile "$lib" | tar -xO ./shlibs | grep -q "^libarvel-qt $major libarvel-qt$major" || fail "shlibs"
dpkg-deb --ctrl-tarfile "$lib" | tar -xO ./triggers | grep -q "activate-noawait ldconfig" || fail "ldconfig trigger"
[ -f "$out/jar/usr/share/java/arvel-qt-$version.jar" ] || fail "no versioned jar"
[ "$(readlink "$out/jar/usr/share/java/arvel-qt.jar")" = "arvel-qt-$version.jar" ] || fail "no jar link"
unzip -p "$out/jar/usr/share/java/arvel-qt-$version.jar" META-INF/MANIFEST.MF | grep -q "^Implementation-Version: $version" \
  || fail "jar manifest version"
for d in "$out/lib" "$out/jar"; do
  [ -z "$(find "$d" -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "files outside /usr"
done

if command -v lintian >/dev/null; then
  tags=$(lintian --tag-display-limit 0 "$lib" "$jar" 2>&1 | grep -v "running with root privileges" || true)
  [ -z "$tags" ] || fail "lintian: $tags"
  echo "lintian: no tags"
else
  echo "lintian not installed: skipped"
fi
echo "packages $(basename "$lib") and $(basename "$jar"): version $version, SONAME libarvel-qt.so.$major"
