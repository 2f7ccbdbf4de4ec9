#!/usr/bin/env bash
# Every native can be found by its Java spelling: with the project's ctags configuration
# (.ctags.d/), the sources hold one function tag for each name that javac declared, such as
# QTableWidget_setItem (an overload with javac's signature suffix, QColor_new__III), and each
# section of the Java declarations names the C++ files that implement its natives.
# Usage: check-tags.sh <source dir> <jninames.h>
set -euo pipefail
src=$1 names=$2
tags=$(mktemp) named=$(mktemp) declared=$(mktemp) defined=$(mktemp)
trap 'rm -f "$tags" "$named" "$declared" "$defined"' EXIT
cd "$src"
ctags -f "$tags" --fields=+K bindings graphics
# "OS QColor_new__III" and the Java name, QColor_new, from each line of jninames.h
sed -n 's/^#define ARVEL_JNI_\(OS\|GFX\)_\([A-Za-z0-9_]*\) Java_[A-Za-z0-9_]* \/\/ \([A-Za-z0-9_]*\)$/\1 \2\t\3/p' "$names" \
  | sort >"$named"
cut -f1 "$named" >"$declared"
# a function tag in bindings/ or graphics/ for a declared name
awk -F'\t' 'NR == FNR { want[$2] = $1; next }
            /^!/ { next }
            { kind = ""; for (i = 4; i <= NF; i++) if ($i == "function") kind = "f" }
            kind == "f" && ($1 in want) { print want[$1] " " $1 "\t" $2 }' \
    <(sed 's/ /\t/' "$declared") "$tags" | sort >"$defined"
missing=$(comm -23 "$declared" <(cut -f1 "$defined" | sort))
twice=$(cut -f1 "$defined" | sort | uniq -d)
failed=
[ -z "$missing" ] || { echo "natives without a tag of their Java name:"; echo "$missing"; failed=1; }
[ -z "$twice" ] || { echo "natives tagged twice:"; echo "$twice"; failed=1; }

# Each "// ---- what (file, file) ----" line of a declaration class names the files that
# implement the natives below it.
for entry in "OS java/org/vantor/nuv/internal/qt/OS.java" "GFX java/org/vantor/nuv/internal/qt/graphics/OS.java"; do
  read -r class java <<<"$entry"
  wrong=$(awk -F'\t' -v class="$class" '
      FILENAME == ARGV[1] { split($1, key, " "); if (key[1] == class) java[key[2]] = $2; next }
      FILENAME == ARGV[2] {
          split($1, key, " "); if (key[1] != class) next
          files[java[key[2]]] = files[java[key[2]]] " " $2; next
      }
      /^    \/\/ ---- / {
          delete section; section_line = FNR
          if (match($0, /\([^)]*\)/)) {
              n = split(substr($0, RSTART + 1, RLENGTH - 2), listed, ", ")
              for (i = 1; i <= n; i++) section[listed[i]] = 1
          }
          next
      }
      match($0, / native [^(]*\(/) {
          decl = substr($0, RSTART, RLENGTH - 1); n = split(decl, word, " "); name = word[n]
          m = split(files[name], where, " ")
          for (i = 1; i <= m; i++)
              if (!(where[i] in section)) print FILENAME ":" FNR ": " name " is in " where[i] ", which the section of line " section_line " does not name"
      }' "$named" "$defined" "$java")
  [ -z "$wrong" ] || { echo "$wrong"; failed=1; }
done
echo "$(wc -l <"$declared") natives declared, $(wc -l <"$defined") tagged by their Java names"
[ -z "$failed" ]
