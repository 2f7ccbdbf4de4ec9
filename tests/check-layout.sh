#!/usr/bin/env bash
# The source tree as its layout says: includes point down only (runtime/ at the bottom;
# callbacks/, widgets/ and graphics/ on it and not on each other; bindings/ on top), and no two
# files share a base name, except a header with its source beside it. The two declaration
# classes are both OS.java: their names are the library's contract.
set -euo pipefail
cd "$1"
failed=
declare -A above=([runtime]="callbacks widgets graphics bindings" [callbacks]="widgets graphics bindings"
                  [widgets]="callbacks graphics bindings" [graphics]="callbacks widgets bindings")
for layer in "${!above[@]}"; do
  pattern=$(printf '%s/\\|' ${above[$layer]})
  found=$(grep -n "#include \"\\(${pattern%\\|}\\)" "$layer"/* || true)
  [ -z "$found" ] || { echo "$layer/ includes a layer it may not:"; echo "$found"; failed=1; }
done
folders=()
for d in runtime callbacks bindings widgets graphics web tests bench examples fuzz tools cmake java; do
  [ -d "$d" ] && folders+=("$d")
done
clashes=$(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.java' -o -name '*.sh' -o -name '*.cmake' \) \
          | grep -v '/OS\.java$' \
          | awk '{ base = $0; sub(/.*\//, "", base); sub(/\.[^.]*$/, "", base);
                   unit = $0; sub(/\.(cpp|h)$/, "", unit);   # a header and its source are one unit
                   if (!((base, unit) in seen)) { seen[base, unit] = 1; units[base]++; where[base] = where[base] " " $0 } }
                 END { for (b in units) if (units[b] > 1) print b ":" where[b] }')
[ -z "$clashes" ] || { echo "files that share a base name:"; echo "$clashes"; failed=1; }
[ -z "$failed" ] && echo "layout: includes point down, no shared base names"
[ -z "$failed" ]
