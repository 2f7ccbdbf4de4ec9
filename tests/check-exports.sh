#!/usr/bin/env bash
# Compares the Java_ symbols the library exports with the natives javac declared, and checks
# the plain C functions that native callers link against.
set -euo pipefail
lib=$1 headers=$2
declared=$(mktemp) exported=$(mktemp)
trap 'rm -f "$declared" "$exported"' EXIT
grep -h -o 'Java_org_vantor_nuv_internal_qt_[A-Za-z0-9_]*' "$headers"/*.h | sort -u >"$declared"
nm -D --defined-only "$lib" | awk '{print $3}' | grep '^Java_' | sort -u >"$exported"
# the list widget's selection and focus steps, unmangled
plain="doQListWidgetSelect doQListWidgetSetFocusIndex"
symbols=$(nm -D --defined-only "$lib" | awk '$2 == "T" {print $3}')
for name in $plain; do
  grep -qx "$name" <<<"$symbols" || { echo "plain function not exported: $name"; plainMissing=1; }
done
missing=$(comm -23 "$declared" "$exported")
extra=$(comm -13 "$declared" "$exported")
[ -z "$missing" ] || { echo "declared but not exported:"; echo "$missing"; }
[ -z "$extra" ] || { echo "exported but not declared:"; echo "$extra"; }
echo "$(wc -l <"$declared") declared, $(wc -l <"$exported") exported, plain functions: $plain"
[ -z "$missing" ] && [ -z "$extra" ] && [ -z "${plainMissing:-}" ]
