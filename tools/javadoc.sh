#!/usr/bin/env bash
# Builds the documentation of arvel-qt.jar into ${1:-build/javadoc} and fails on any warning.
# Every public declaration carries a comment (checked here and by doclint's html, syntax and
# reference groups); the natives' comments are one short paragraph, so @param and @return tags
# (doclint's "missing" group) are not asked for.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-${ARVEL_BUILD_DIR:-build}/javadoc}
. tools/find-jdk.sh
undocumented=$(awk '
  FNR == 1 { prev = "" }
  /^ *public / && !/^ *public final class OS/ && prev !~ /\*\/ *$/ && prev !~ /^ *@/ { print FILENAME ":" FNR ": " $0 }
  NF { prev = $0 }' $(find java -name '*.java'))
if [ -n "$undocumented" ]; then
  echo "declarations without a comment:" >&2
  echo "$undocumented" >&2
  exit 1
fi
rm -rf "$out"
log=$("$JAVA_HOME/bin/javadoc" -quiet -Xdoclint:all,-missing -Werror -Xmaxwarns 10000 -notimestamp \
  -windowtitle "libarvel-qt $(sed -n 's/^project(arvel-qt VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" \
  -d "$out" -sourcepath java -subpackages org.vantor.nuv 2>&1) || { echo "$log" >&2; exit 1; }
if [ -n "$log" ]; then echo "$log" >&2; exit 1; fi
echo "documentation in $out/index.html"
