#!/usr/bin/env bash
# Runs one JUnit class in its own JVM under -Xcheck:jni and fails on any JNI warning.
# ARVEL_WEB_VIEW=1 marks a class that makes web views; every other class must leave the JVM's
# signal handlers as it found them.
set -uo pipefail
mode=$1 java=$2 junit=$3 classpath=$4 libdir=$5 class=$6
log=$(mktemp)
trap 'rm -f "$log"' EXIT
cmd=("$java" -Xcheck:jni -Djava.library.path="$libdir" -Djava.awt.headless=true
     -jar "$junit" -cp "$classpath" --select-class "$class" --disable-banner --details=tree
     --fail-if-no-tests)
# WebKit's JavaScript engine installs its own SIGUSR2 handler: a class that makes web views
# runs with the JDK's signal chaining library, which keeps the JVM's handler working beside
# it. The others run without, so that -Xcheck:jni reports any handler they replace.
preload=
if [ "${ARVEL_WEB_VIEW:-0}" = 1 ]; then preload=$(dirname "$(readlink -f "$java")")/../lib/libjsig.so; fi
if [ -n "${ARVEL_SANITIZER_PRELOAD:-}" ]; then preload=$ARVEL_SANITIZER_PRELOAD${preload:+:$preload}; fi
# Chromium's sandbox does not run as root, and the library never turns it off by itself: as
# root (a CI container) the suite turns it off, as any other user it stays on.
if [ "$(id -u)" = 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
cmd=(env LD_PRELOAD="$preload" "${cmd[@]}")
if [ -n "${ARVEL_SANITIZER_PRELOAD:-}" ]; then
  # The JVM handles SIGSEGV itself (null checks, safepoints); leaks of the JVM are not ours.
  cmd=(env ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:abort_on_error=1:allocator_may_return_null=1
       UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "${cmd[@]}")
fi
if [ "$mode" = nodisplay ]; then
  unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
elif [ "$mode" = x11 ]; then
  unset QT_QPA_PLATFORM
  cmd=(xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "${cmd[@]}")
fi
"${cmd[@]}" >"$log" 2>&1
status=$?
cat "$log"
if grep -E -q 'WARNING in native method|FATAL ERROR in native method|WARNING: JNI|JNI warning|handler modified|Handler was modified' "$log"; then
  echo "JNI warnings found in the output of $class" >&2
  exit 1
fi
exit $status
