#!/usr/bin/env bash
# Builds in Release (into ${ARVEL_BUILD_DIR:-build-bench}) and runs every benchmark: each C++
# program bench/*_bench.cpp, then each Java main bench/*.java in a plain JVM (no -Xcheck:jni).
# Every figure is a ratio to a baseline measured in the same run. The benchmarks print their
# table rows as "ROW|key|path|figure|baseline|ratio|spread|goal|status" lines; these are shown
# as they come, then as one table, which also replaces the table in bench/README.md.
# Arguments: names of benchmarks to run (e.g. ImageCost handles); then README is left alone.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
build=${ARVEL_BUILD_DIR:-build-bench}
mkdir -p "$build"
ARVEL_BUILD_DIR=$build ARVEL_BUILD_TYPE=Release tools/build.sh >"$build/run-bench-build.log" 2>&1 \
  || { tail -40 "$build/run-bench-build.log" >&2; exit 1; }
[ "$(awk -F= '/^CMAKE_BUILD_TYPE:/{print $2}' "$build/CMakeCache.txt")" = Release ] \
  || echo "note: $build is not a Release build; its figures are not the library's" >&2
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} LANG=C.UTF-8 QT_LOGGING_RULES='qt.qpa.*=false'
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
. tools/find-jdk.sh
. tools/build-qt.sh
# every JVM of the run, and each one a benchmark starts, loads this build's Qt
export ARVEL_QT=$(build_qt "$build")
# A heap of fixed size, touched at start, as a long-running UI has it: the pixel benchmarks
# allocate megabytes per round, and a growing heap would time the kernel's page faults.
read -r -a jvm_options <<<"${ARVEL_BENCH_JVM_OPTIONS:--Xms2g -Xmx2g -XX:+AlwaysPreTouch}"
classpath="$build/arvel-qt.jar:$build/tests/arvel-probe.jar:$build/bench/arvel-bench.jar"
rows=$(mktemp)
trap 'rm -f "$rows"' EXIT

selected=("$@")
wanted() {
  [ ${#selected[@]} -eq 0 ] && return 0
  local w
  for w in "${selected[@]}"; do [ "$w" = "$1" ] && return 0; done
  return 1
}

# Shows each row as it comes and keeps it; other output passes through unchanged.
collect() {
  while IFS= read -r line; do
    if [[ $line == ROW\|* ]]; then
      printf '%s\n' "$line" >>"$rows"
      IFS='|' read -r _ key path figure baseline ratio spread goal status <<<"$line"
      printf '  %-4s %-62s %s %s  goal %s: %s\n' "$key" "$path" "$ratio" "$spread" "$goal" "${status^^}"
      printf '       %s against %s\n' "$figure" "$baseline"
    else
      printf '%s\n' "$line"
    fi
  done
}

failed=0
for exe in "$build"/bench/arvel-bench-*; do
  [ -x "$exe" ] && [ -f "$exe" ] || continue
  name=${exe##*/arvel-bench-}
  wanted "$name" || continue
  echo "== $name (C++)"
  "$exe" | collect || { echo "!! $name failed" >&2; failed=1; }
done
for src in bench/*.java; do
  grep -q 'static void main' "$src" || continue
  main=$(basename "$src" .java)
  wanted "$main" || continue
  echo "== $main (Java)"
  extra=()
  if [ "$main" = WebViewCost ]; then
    # the web view on both engines side by side: a second build of the library on QtWebKit
    ARVEL_BUILD_DIR=$build-webkit ARVEL_BUILD_TYPE=Release tools/build.sh -DARVEL_WEB=webkit >"$build/run-bench-webkit.log" 2>&1 \
      || { tail -40 "$build/run-bench-webkit.log" >&2; exit 1; }
    extra=(-Darvel.bench.webBuilds="$(realpath "$build"):$(realpath "$build-webkit")")
  fi
  "$java" "$native_access" "${jvm_options[@]}" "${extra[@]}" -Djava.library.path="$build/testing" -cp "$classpath" "org.vantor.nuv.bench.$main" | collect \
    || { echo "!! $main failed" >&2; failed=1; }
done

# OpenJFX starts its toolkit on a display: Xvfb's unless there is one.
fx=/usr/share/openjfx/lib
for src in bench/fx/*.java; do
  main=$(basename "$src" .java)
  wanted "$main" || continue
  echo "== $main (Java, with OpenJFX)"
  display=()
  [ -n "${DISPLAY:-}" ] || display=(xvfb-run -a -s "-screen 0 1280x1024x24")
  # its native parts are in Debian's JNI folder; its software pipeline is enough to decode
  "${display[@]}" "$java" "$native_access" "${jvm_options[@]}" -Dprism.order=sw \
    -Djava.library.path="$build/testing:/usr/lib/$(gcc -print-multiarch)/jni" \
    -cp "$classpath:$build/bench/arvel-bench-fx.jar:$fx/javafx.base.jar:$fx/javafx.graphics.jar" \
    "org.vantor.nuv.bench.$main" 2>/dev/null | collect || { echo "!! $main failed" >&2; failed=1; }
done

table=$(mktemp)
trap 'rm -f "$rows" "$table"' EXIT
{
  echo "Run of $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)."
  echo
  echo '| | path | figure | baseline | ratio | spread | goal | |'
  echo '|---|---|---|---|---|---|---|---|'
  sort -t'|' -k2,2 "$rows" | while IFS='|' read -r _ key path figure baseline ratio spread goal status; do
    echo "| $key | $path | $figure | $baseline | $ratio | $spread | $goal | $status |"
  done
} >"$table"
echo
cat "$table"
met=$(grep -c '|met$' "$rows" || true)
missed=$(grep -c '|missed$' "$rows" || true)
echo
echo "goals met: $met, missed: $missed"
if [ ${#selected[@]} -eq 0 ] && [ "$failed" = 0 ]; then
  awk -v table="$table" '
    /<!-- run-bench:begin -->/ { print; while ((getline line < table) > 0) print line; skip = 1; next }
    /<!-- run-bench:end -->/ { skip = 0 }
    !skip { print }' bench/README.md >bench/README.md.new && mv bench/README.md.new bench/README.md
  echo "bench/README.md: table replaced"
fi
exit "$failed"
