#!/usr/bin/env bash
# Configures and builds into ${ARVEL_BUILD_DIR:-build}; extra arguments go to cmake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ARVEL_BUILD_DIR:-build}
JAVA_HOME=${JAVA_HOME:-/usr/lib/jvm/java-17-openjdk-amd64}
export JAVA_HOME
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)   # only where a developer has it
# ARVEL_QT (5 unless set) picks the Qt; one build folder per Qt version.
qt=${ARVEL_QT:-5}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${ARVEL_BUILD_TYPE:-RelWithDebInfo} -DARVEL_QT="$qt" "${launcher[@]}" "$@"
elif ! grep -qx "ARVEL_QT:STRING=$qt" "$build/CMakeCache.txt"; then
  # a folder configured before the choice existed, or for the other Qt
  grep -q "^ARVEL_QT:STRING=[56]$" "$build/CMakeCache.txt" && { echo "$build is built for another Qt: use another ARVEL_BUILD_DIR" >&2; exit 2; }
  cmake -S . -B "$build" -DARVEL_QT="$qt" "$@"
fi
cmake --build "$build" -j "$(nproc)"
