#!/usr/bin/env bash
# The soak (not part of CI; about a minute and a half): one JVM, a million widgets with an
# event and a signal handler, a thousand modal loops five deep unwound by an exception, 100 000
# images and 100 000 list rows. Prints resident memory and live handles at start and end and
# fails when memory grew by 5 % or more or the live count is not back. An argument scales the
# counts (0.1 for a quick look).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ARVEL_BUILD_DIR:-build}
tools/build.sh >/dev/null
. tools/find-jdk.sh
. tools/build-qt.sh
mkdir -p "$build/xdg-runtime" && chmod 700 "$build/xdg-runtime"
exec env QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 XDG_RUNTIME_DIR="$PWD/$build/xdg-runtime" QT_LOGGING_RULES='qt.qpa.*=false' \
  "$java" "$native_access" -Darvel.qt="$(build_qt "$build")" -Xms64m -Xmx64m -XX:+AlwaysPreTouch -Djava.library.path="$build/testing" -Djava.awt.headless=true \
  -cp "$build/arvel-qt.jar:$build/tests/arvel-probe.jar:$build/tests/arvel-tests.jar:/usr/share/java/junit-platform-console-standalone.jar" \
  org.vantor.nuv.test.Soak "$@"
