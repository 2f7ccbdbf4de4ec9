#!/usr/bin/env bash
# Builds and runs the benchmarks; every figure is a ratio to a baseline of the same run.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
ARVEL_BUILD_TYPE=Release tools/build.sh
build=${ARVEL_BUILD_DIR:-build}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} LANG=C.UTF-8
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
for exe in "$build"/bench/arvel-bench-*; do [ -x "$exe" ] && [ -f "$exe" ] && "$exe"; done
for main in $(cd bench && ls *.java | sed 's/\.java$//'); do
  grep -q 'static void main' "bench/$main.java" || continue
  /usr/lib/jvm/java-17-openjdk-amd64/bin/java -Djava.library.path="$build" \
    -cp "$build/arvel-qt.jar:$build/tests/arvel-probe.jar:$build/bench/arvel-bench.jar" "org.vantor.nuv.bench.$main"
done
