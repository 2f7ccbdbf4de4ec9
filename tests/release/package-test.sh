#!/usr/bin/env bash
# Builds the Debian packages from a build tree (and from the other Qt's build tree when given) and
# inspects them: names, contents, SONAME, the web engine's library beside it, dependencies found
# by dpkg-shlibdeps on the build's own Qt and never on the other, the jar's manifest, one version
# from CMakeLists.txt everywhere, and lintian (when installed) with no tag left. Then the library
# packages of both Qt builds and the jar's install together into an empty folder (dpkg --root,
# no root needed), share no file, and the jar keeps its dependency while either library stays.
# Usage: package-test.sh <source dir> <build dir> [<the other Qt's build dir>]
set -euo pipefail
src=$1
builds=("$2")
[ -n "${3:-}" ] && builds+=("$3")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

version=$(sed -n 's/^project(arvel-qt VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
major=${version%%.*}
[ -n "$version" ] || fail "no project version"
field() { dpkg-deb -f "$1" "$2"; }
# the package names of a Depends field, one a line
names() { echo "$1" | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//'; }
libs=() jars=() summary=()

# inspect <build dir>: its two packages, as the build's Qt says they must be
inspect() {
  local build=$1 qt other name package dir lib jar depends web engine so needed
  qt=$(sed -n 's/^ARVEL_QT_MAJOR:[A-Z]*=//p' "$build/CMakeCache.txt")
  case $qt in 5) other=6 name=arvel-qt package=libarvel-qt$major;; 6) other=5 name=arvel-qt6 package=libarvel-qt6-$major;;
    *) fail "no Qt major version in $build";; esac
  dir=$out/qt$qt
  mkdir "$dir"
  cpack --config "$build/CPackConfig.cmake" -G DEB -B "$dir" >"$dir/cpack.log" 2>&1 || { cat "$dir/cpack.log"; fail cpack; }
  lib=$dir/${package}_${version}-1_amd64.deb
  jar=$dir/libarvel-qt-java_${version}-1_all.deb
  [ -f "$lib" ] && [ -f "$jar" ] || fail "Qt $qt packages: $(ls "$dir")"
  [ "$(field "$lib" Version)" = "$version-1" ] || fail "library package version"
  [ "$(field "$jar" Version)" = "$version-1" ] || fail "jar package version"
  depends=$(field "$lib" Depends)
  mkdir "$dir/lib" "$dir/jar"
  dpkg-deb -x "$lib" "$dir/lib"
  dpkg-deb -x "$jar" "$dir/jar"
  # the web view's engine beside the library, by its SONAME, and what it needs
  web=$(find "$dir/lib" -name "lib$name-web*.so.$version" -type f)
  [ -n "$web" ] || fail "no web engine library lib$name-web*"
  engine=$(basename "$web" ".so.$version"); engine=${engine#lib$name-}
  readelf -d "$web" | grep -q "SONAME.*\[lib$name-$engine.so.$major\]" || fail "web engine SONAME"
  [ "$(readlink "$(dirname "$web")/lib$name-$engine.so.$major")" = "$(basename "$web")" ] || fail "no web engine SONAME link"
  so=$(find "$dir/lib" -name "lib$name.so.$version" -type f)
  [ -n "$so" ] || fail "no lib$name.so.$version"
  # what the build's Qt is made of, by Debian's names for that major version; nothing of the other
  needed="libqt${qt}core${qt}a? libqt${qt}gui${qt} libqt${qt}widgets${qt} libx11-6 libc6"
  case $engine in
    webengine) needed+=" libqt${qt}webenginewidgets${qt}" ;;
    webkit) needed+=" libqt${qt}webkit${qt}" ;;
    *) fail "engine $engine" ;;
  esac
  [ "$qt" -ge 6 ] && needed+=" libglib2.0-0"   # Qt 6 leaves pending events to glib
  for n in $needed; do
    names "$depends" | grep -qxE "$n" || fail "no $n in Depends of $package: $depends"
  done
  names "$depends" | grep -q "^libqt$other" && fail "$package depends on Qt $other: $depends"
  for f in "$so" "$web"; do
    readelf -d "$f" | grep -o 'NEEDED.*\[libQt[^]]*' | grep -v "libQt${qt}[A-Za-z0-9]*\.so\.$qt$" \
      && fail "$(basename "$f") links another Qt than $qt"
  done
  field "$jar" Depends | grep -qF "libarvel-qt$major (= $version-1) | libarvel-qt6-$major (= $version-1)" \
    || fail "jar's dependency on the libraries of its version: $(field "$jar" Depends)"
  [ "$(field "$jar" Architecture)" = all ] || fail "jar package not arch all"
  [ "$(readlink "$(dirname "$so")/lib$name.so.$major")" = "lib$name.so.$version" ] || fail "no SONAME link"
  readelf -d "$so" | grep -q "SONAME.*\[lib$name.so.$major\]" || fail "SONAME"
  find "$dir/lib" -name 'libarvel-qt*.so' | grep -q . && fail "development link in the runtime package"
  dpkg-deb --ctrl-tarfile "$lib" | tar -xO ./shlibs | grep -q "^lib$name $major $package" || fail "shlibs"
  dpkg-deb --ctrl-tarfile "$lib" | tar -xO ./triggers | grep -q "activate-noawait ldconfig" || fail "ldconfig trigger"
  [ -d "$dir/lib/usr/share/doc/$package" ] && [ -f "$dir/lib/usr/share/lintian/overrides/$package" ] \
    || fail "no documentation folder or lintian overrides of its own"
  [ -f "$dir/jar/usr/share/java/arvel-qt-$version.jar" ] || fail "no versioned jar"
  [ "$(readlink "$dir/jar/usr/share/java/arvel-qt.jar")" = "arvel-qt-$version.jar" ] || fail "no jar link"
  unzip -p "$dir/jar/usr/share/java/arvel-qt-$version.jar" META-INF/MANIFEST.MF | grep -q "^Implementation-Version: $version" \
    || fail "jar manifest version"
  for d in "$dir/lib" "$dir/jar"; do
    [ -z "$(find "$d" -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "files outside /usr"
  done
  if command -v lintian >/dev/null; then
    local tags
    tags=$(lintian --tag-display-limit 0 "$lib" "$jar" 2>&1 | grep -v "running with root privileges" || true)
    [ -z "$tags" ] || fail "lintian: $tags"
  fi
  libs+=("$lib") jars+=("$jar")
  summary+=("$(basename "$lib") (SONAME lib$name.so.$major, Qt $qt)")
}

for build in "${builds[@]}"; do inspect "$build"; done
command -v lintian >/dev/null && echo "lintian: no tags" || echo "lintian not installed: skipped"

# files only (folders such as /usr/lib/<arch> are shared by design)
files() { dpkg-deb -c "$1" | grep -v '^d' | awk '{print $6}' | sort; }
if [ ${#libs[@]} = 2 ]; then
  shared=$(comm -12 <(files "${libs[0]}") <(files "${libs[1]}"))
  [ -z "$shared" ] || fail "the library packages share $shared"
  # the jar's package is the same from either build: names, dependencies, the jar's entries
  [ "$(files "${jars[0]}")" = "$(files "${jars[1]}")" ] || fail "the jar packages differ in their files"
  [ "$(field "${jars[0]}" Depends)" = "$(field "${jars[1]}" Depends)" ] || fail "the jar packages differ in Depends"
  entries() { dpkg-deb --fsys-tarfile "$1" | tar -xO "./usr/share/java/arvel-qt-$version.jar" >"$out/entries.jar"
              unzip -v "$out/entries.jar" | awk '$7 ~ /^[0-9a-f]{8}$/ && $8 !~ /MANIFEST/ {print $7, $8}'; }
  [ "$(entries "${jars[0]}")" = "$(entries "${jars[1]}")" ] || fail "the jars of the two builds differ"
fi

# Installed into an empty folder with a database of its own. The Qt packages are not in that
# database, so their absence is forced past; file clashes between the packages are not.
# ldconfig is a stand-in: nothing outside the folder changes.
root=$out/root
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info" "$out/bin"
touch "$root/var/lib/dpkg/status"
printf '#!/bin/sh\nexit 0\n' >"$out/bin/ldconfig"
chmod +x "$out/bin/ldconfig"
dpkg_in() { PATH=$out/bin:$PATH dpkg --root="$root" --log="$out/dpkg.log" --force-not-root --force-script-chrootless "$@"; }
dpkg_in --force-depends -i "${libs[@]}" "${jars[0]}" >"$out/install.log" 2>&1 || { cat "$out/install.log"; fail "install together"; }
grep -q "trying to overwrite" "$out/install.log" && fail "the packages overwrite each other: $(cat "$out/install.log")"
for lib in "${libs[@]}" "${jars[0]}"; do
  p=$(field "$lib" Package)
  [ "$(dpkg-query --root="$root" -W -f='${Status}' "$p")" = "install ok installed" ] || fail "$p is not installed"
  for f in $(files "$lib"); do [ -e "$root/$f" ] || [ -L "$root/$f" ] || fail "$p's $f is not there"; done
done
# each library but the last may go while another holds the jar's dependency; the last may not
last=${#libs[@]}
for lib in "${libs[@]}"; do
  p=$(field "$lib" Package)
  if [ "$last" -gt 1 ]; then
    dpkg_in -r "$p" >"$out/remove.log" 2>&1 || { cat "$out/remove.log"; fail "removing $p beside the other"; }
  else
    dpkg_in -r "$p" >"$out/remove.log" 2>&1 && fail "$p went although the jar needs it"
    grep -q "dependency problems - not removing" "$out/remove.log" || fail "removing $p: $(cat "$out/remove.log")"
  fi
  last=$((last - 1))
done
echo "installed together into a folder: ${summary[*]}, libarvel-qt-java; the last library is kept for the jar"
echo "packages: ${summary[*]} and $(basename "${jars[0]}"), version $version"
