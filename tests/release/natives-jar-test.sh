#!/usr/bin/env bash
# A JVM with only arvel-qt.jar and arvel-qt-natives.jar on its class path and no
# java.library.path: the library comes out of the natives jar into a private cache folder,
# is reused while its hash matches, is replaced when it does not, and is refused from a folder
# that others may write to or that another user owns; a web view loads the engine's library
# from the same folder. When the jar carries the other Qt's build as well: without a choice a JVM
# loads Qt 6, with -Darvel.qt=5 or ARVEL_QT=5 Qt 5, and each runs a real native.
# Usage: natives-jar-test.sh <java> <arvel-qt.jar> <arvel-qt-natives.jar> <Qt major> [<other build's Qt major>]
set -euo pipefail
java=$1 jar=$(realpath "$2") natives=$(realpath "$3") qt=$4 other=${5:-}
soname() { if [ "$1" = 5 ]; then echo libarvel-qt.so.1; else echo "libarvel-qt$1.so.1"; fi; }
own=$(soname "$qt")
here=$(cd "$(dirname "$0")" && pwd)
jsig=$(dirname "$(dirname "$(realpath "$java")")")/lib/libjsig.so
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
export XDG_CACHE_HOME=$work/cache QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
fail() { echo "FAIL: $*"; exit 1; }
# what the JVM warns of when JNI is misused or native access is not granted (a web view's engine
# also makes the JVM note that it chains signals with signal(): that is no fault of ours)
warnings='WARNING in native method|FATAL ERROR in native method|WARNING: JNI|JNI warning|Handler was modified|restricted method|Calling other JNI functions in the scope'


# run [JVM options or VARIABLE=value] [-- LoadCheck arguments]: LoadCheck with only the jars, on this
# build's Qt (run_as_is: on what the options choose, if anything)
run() { run_as_is -Darvel.qt="$qt" "$@"; }
run_as_is() {
  local options=() extra=() variables=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    case $1 in [A-Z]*=*) variables+=("$1");; *) options+=("$1");; esac
    shift
  done
  [ $# -gt 0 ] && shift
  # the launcher's own library path stays Debian's default; an installed copy is hidden so the
  # jar is what loads
  if ls /usr/lib/*/libarvel-qt*.so.* /usr/lib/libarvel-qt*.so.* >/dev/null 2>&1; then
    mkdir -p "$work/empty"; extra=(-Djava.library.path="$work/empty")
  fi
  # a web view's engine replaces a JVM signal handler (SIGPIPE, or WebKit's SIGUSR2)
  (cd "$work" && env -u ARVEL_QT "${variables[@]}" LD_PRELOAD=$jsig "$java" -Xcheck:jni --enable-native-access=ALL-UNNAMED "${extra[@]}" \
     "${options[@]}" -cp "$jar:$natives" "$here/LoadCheck.java" "$@" 2>&1) || return $?
}

# Chromium's sandbox does not run as root; the library leaves turning it off to the user
[ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
out=$(run -- web) || fail "first run: $out"
echo "$out"
lib=$(echo "$out" | sed -n 's/^loaded //p')
case $lib in "$XDG_CACHE_HOME"/arvel-qt/*/"$own") ;; *) fail "loaded from $lib";; esac
engine=$(echo "$out" | sed -n 's/^engine //p')
case $engine in "$(dirname "$lib")"/"${own%.so.1}"-web*.so.1) ;; *) fail "web engine loaded from '$engine'";; esac
echo "$out" | grep -qE "$warnings" && fail "JNI or restricted-method warning"
folder=$(dirname "$lib")
[ "$(stat -c %a "$folder")" = 700 ] || fail "folder mode $(stat -c %a "$folder")"
[ "$(stat -c %a "$(dirname "$folder")")" = 700 ] || fail "cache mode"
expected=$(unzip -p "$natives" "linux-*/$own" | sha256sum | cut -d' ' -f1)
[ "$(basename "$folder")" = "$expected" ] || fail "folder not named by the hash"

stamp=$(stat -c %Y.%i "$lib")
out=$(run) || fail "second run: $out"
[ "$(stat -c %Y.%i "$lib")" = "$stamp" ] || fail "an intact copy was written again"

echo "not a library" > "$lib"
out=$(run) || fail "run after tampering: $out"
[ "$(sha256sum < "$lib" | cut -d' ' -f1)" = "$expected" ] || fail "the tampered copy stayed"

chmod 777 "$folder"
out=$(run) && fail "loaded from a folder that others may write to"
echo "$out" | grep -q "others may use" || fail "no reason given: $out"
chmod 700 "$folder"

if [ "$(id -u)" = 0 ]; then
  chown nobody "$folder"
  out=$(run) && fail "loaded from a folder of another user"
  echo "$out" | grep -q "owned by another user" || fail "no reason given: $out"
  chown root "$folder"
fi
# The jar as the named module on the module path, native access granted to the module by name.
out=$(cd "$work" && env -u ARVEL_QT LD_PRELOAD=$jsig "$java" -Xcheck:jni -Darvel.qt="$qt" --module-path "$jar" --add-modules org.vantor.nuv \
        --enable-native-access=org.vantor.nuv -cp "$natives" "$here/LoadCheck.java" 2>&1) || fail "module path: $out"
echo "$out" | grep -q "^loaded $XDG_CACHE_HOME/arvel-qt/" || fail "module path: $out"
echo "$out" | grep -qE "$warnings" && fail "warning on the module path: $out"

# Both builds in the jar: chosen at run time, Qt 6 when nothing chooses, Qt 5 when nothing
# chooses and Qt 6 cannot load (a machine without it: here its core library is no library).
both=
if [ -n "$other" ]; then
  mkdir "$work/no-qt6" && echo "no library" >"$work/no-qt6/libQt6Core.so.6"
  for major in 5 6; do
    unzip -l "$natives" | grep -q "linux-[^/]*/$(soname $major)\$" || fail "the jar lacks $(soname $major): $(unzip -l "$natives")"
    unzip -l "$natives" | grep -q "linux-[^/]*/$(soname $major | sed 's/\.so\.1$//')-web[a-z]*\.so\.1\$" \
      || fail "the jar lacks the Qt $major web engine"
  done
  for choice in "none 6" "-Darvel.qt=5 5" "-Darvel.qt=6 6" "ARVEL_QT=5 5" "ARVEL_QT=6 6" "LD_LIBRARY_PATH=$work/no-qt6 5"; do
    set -- $choice
    if [ "$1" = none ]; then out=$(run_as_is) || fail "no choice: $out"; else out=$(run_as_is "$1") || fail "$1: $out"; fi
    echo "$out" | grep -qx "qt $2" || fail "$1 did not load Qt $2: $out"
    echo "$out" | grep -q "^loaded $XDG_CACHE_HOME/arvel-qt/.*/$(soname "$2")\$" || fail "$1: loaded from elsewhere: $out"
    echo "$out" | grep -q "^core .*/libQt$2Core" || fail "$1: not on Qt $2: $out"
    echo "$out" | grep -qE "$warnings" && fail "$1: warning: $out"
    echo "$1: Qt $2, $(echo "$out" | sed -n 's/^loaded //p')"
  done
  both=", both Qt builds chosen at run time (Qt 6 by default, Qt 5 where Qt 6 does not load)"
fi
echo "natives jar: loaded with its web engine (class path and module path), reused, replaced when changed, refused from unsafe folders$both"
