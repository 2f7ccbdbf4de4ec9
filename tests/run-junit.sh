#!/usr/bin/env bash
# Runs one JUnit class under -Xcheck:jni and fails on any JNI or restricted-method warning.
# The web view's engine replaces a JVM signal handler (QtWebEngine SIGPIPE, QtWebKit SIGUSR2):
# tests tagged "web-view" (they make web views) run in a JVM of their own with the JDK's signal
# chaining library, which keeps the JVM's handler working beside it. The others run without, so
# that -Xcheck:jni reports any handler they replace.
set -uo pipefail
mode=$1 java=$2 junit=$3 classpath=$4 libdir=$5 class=$6
log=$(mktemp)
trap 'rm -f "$log"' EXIT
jsig=$(dirname "$(readlink -f "$java")")/../lib/libjsig.so
# Chromium's sandbox does not run as root, and the library never turns it off by itself: as
# root (a CI container) the suite turns it off, as any other user it stays on.
if [ "$(id -u)" = 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi

# run <preload> <JUnit tag option>: one JVM; appends its output to the log
run() {
  local preload=$1 tags=$2
  local cmd=("$java" -Xcheck:jni --enable-native-access=ALL-UNNAMED -Djava.library.path="$libdir"
             -Djava.awt.headless=true -jar "$junit" -cp "$classpath" --select-class "$class" "$tags"
             --disable-banner --details=tree)
  if [ -n "${ARVEL_SANITIZER_PRELOAD:-}" ]; then preload=$ARVEL_SANITIZER_PRELOAD${preload:+:$preload}; fi
  cmd=(env LD_PRELOAD="$preload" "${cmd[@]}")
  if [ -n "${ARVEL_SANITIZER_PRELOAD:-}" ]; then
    # The JVM handles SIGSEGV itself (null checks, safepoints); leaks of the JVM are not ours.
    cmd=(env ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:abort_on_error=1:allocator_may_return_null=1
         UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "${cmd[@]}")
  fi
  if [ "$mode" = nodisplay ]; then
    cmd=(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "${cmd[@]}")
  elif [ "$mode" = x11 ]; then
    cmd=(env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "${cmd[@]}")
  elif [ "$mode" = wayland ]; then
    cmd=(env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$wayland" "${cmd[@]}")
  fi
  "${cmd[@]}" >>"$log" 2>&1
}

# wayland: a headless weston of this run's own, ended with it
if [ "$mode" = wayland ]; then
  wayland=wayland-arvel-$$
  weston --backend=headless-backend.so --width=1024 --height=768 --socket="$wayland" --idle-time=0 \
    >"$log.weston" 2>&1 &
  weston=$!
  trap 'kill $weston 2>/dev/null; wait $weston 2>/dev/null; rm -f "$log" "$log.weston"' EXIT
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$wayland" ] && break; sleep 0.1; done
  [ -S "$XDG_RUNTIME_DIR/$wayland" ] || { cat "$log.weston"; echo "weston did not start" >&2; exit 1; }
fi

run "" --exclude-tag=web-view
status=$?
run "$jsig" --include-tag=web-view
second=$?
[ $status -eq 0 ] && status=$second
cat "$log"
found=$(sed -n 's/^\[ *\([0-9]*\) tests found *\]$/\1/p' "$log" | awk '{n += $1} END {print n + 0}')
if [ "$found" -eq 0 ]; then
  echo "no tests found in $class" >&2
  exit 1
fi
if grep -E -q 'WARNING in native method|FATAL ERROR in native method|WARNING: JNI|JNI warning|handler modified|Handler was modified|restricted method|Calling other JNI functions in the scope' "$log"; then
  echo "JNI or restricted-method warnings found in the output of $class" >&2
  exit 1
fi
exit $status
