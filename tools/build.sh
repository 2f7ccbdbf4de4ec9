#!/usr/bin/env bash
# Configures and builds into ${ARVEL_BUILD_DIR:-build}; extra arguments go to cmake's configure
# step, which runs again whenever they are given (a build folder keeps what it was given last).
# ARVEL_JDKS (JDK folders, separated by colons) names JDKs the Java suites run on as well.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ARVEL_BUILD_DIR:-build}
. tools/find-jdk.sh
options=("$@")
[ -n "${ARVEL_JDKS+set}" ] && options+=("-DARVEL_JDKS=$ARVEL_JDKS")
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)   # only where a developer has it
# ARVEL_QT (5 unless set) picks the Qt; one build folder per Qt version.
qt=${ARVEL_QT:-5}
options+=("-DARVEL_QT=$qt")
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${ARVEL_BUILD_TYPE:-RelWithDebInfo} "${launcher[@]}" "${options[@]}"
else
  # a folder configured for the other Qt keeps that one's packages: it needs a folder of its own
  if grep -q "^ARVEL_QT:STRING=[56]$" "$build/CMakeCache.txt" && ! grep -qx "ARVEL_QT:STRING=$qt" "$build/CMakeCache.txt"; then
    echo "$build is built for another Qt: use another ARVEL_BUILD_DIR" >&2
    exit 2
  fi
  cmake "$build" "${options[@]}"
fi
cmake --build "$build" -j "$(nproc)"
