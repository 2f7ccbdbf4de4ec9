#!/usr/bin/env bash
# Installs what is missing, builds, and runs the gallery: offscreen it runs once and exits; on a
# display (DISPLAY set) it stays until its window is closed. Arguments go to the gallery
# (--once, --seconds N).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh
build=${ARVEL_BUILD_DIR:-build}
export LANG=C.UTF-8
if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then export QT_QPA_PLATFORM=offscreen; fi
once=()
[ "${QT_QPA_PLATFORM:-}" = offscreen ] && once=(--once)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
# The web view's engine replaces a JVM signal handler (QtWebEngine SIGPIPE, QtWebKit SIGUSR2):
# the JDK's signal chaining keeps the JVM's working. Chromium's sandbox does not run as root;
# the library never turns it off, so the gallery does when it runs as root (see the README).
[ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
. tools/find-jdk.sh
. tools/build-qt.sh
export LD_PRELOAD=$JAVA_HOME/lib/libjsig.so${LD_PRELOAD:+:$LD_PRELOAD}
exec "$java" "$native_access" -Xcheck:jni -Darvel.qt="$(build_qt "$build")" \
  -Djava.library.path="$build" -cp "$build/arvel-qt.jar:$build/gallery.jar" \
  org.vantor.nuv.examples.Gallery "${once[@]}" "$@" "${GALLERY_OUT:-$build/gallery.png}"
