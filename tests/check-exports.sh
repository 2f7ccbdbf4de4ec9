#!/usr/bin/env bash
# The library's dynamic symbols are its JNI surface and nothing more: every native javac
# declared and no other Java_ name, JNI_OnLoad/JNI_OnUnload when it has them, and the list
# widget's two plain functions (unmangled, as native callers link them). Anything else that it
# defines, C++ internals above all, fails.
set -euo pipefail
lib=$1 headers=$2
declared=$(mktemp) exported=$(mktemp)
trap 'rm -f "$declared" "$exported"' EXIT
grep -h -o 'Java_org_vantor_nuv_internal_qt_[A-Za-z0-9_]*' "$headers"/*.h | sort -u >"$declared"
nm -D --defined-only "$lib" | awk '{print $3}' | sort -u >"$exported"
plain="doQListWidgetSelect doQListWidgetSetFocusIndex"
failed=
for name in $plain; do
  grep -qx "$name" "$exported" || { echo "plain function not exported: $name"; failed=1; }
done
missing=$(comm -23 "$declared" "$exported")
extra=$(comm -13 "$declared" "$exported" | grep -vx -e JNI_OnLoad -e JNI_OnUnload $(printf -- '-e %s ' $plain) || true)
[ -z "$missing" ] || { echo "declared but not exported:"; echo "$missing"; failed=1; }
[ -z "$extra" ] || { echo "exported but not part of the JNI surface:"; echo "$extra"; failed=1; }
echo "$(wc -l <"$declared") declared, $(wc -l <"$exported") exported, plain functions: $plain"
[ -z "$failed" ]
