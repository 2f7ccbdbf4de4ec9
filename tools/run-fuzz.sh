#!/usr/bin/env bash
# Installs clang's fuzzer runtime, builds every libFuzzer target (fuzz/CMakeLists.txt) and runs
# each for ${FUZZ_RUNS} executions (default 1000000) or, when FUZZ_SECONDS is set, for that
# long; two at a time. Each starts from its seeds in fuzz/seeds/NAME (the small corpus kept in
# the repository) and grows its own corpus in the build folder. Exits non-zero on a finding:
# the log is build-fuzz/fuzz-NAME.log, the input next to it (crash-*, oom-*, timeout-*).
# Names as arguments run only those targets.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' \
    || { apt-get update -qq; DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$p"; }
done
build=${ARVEL_BUILD_DIR:-build-fuzz}
ARVEL_BUILD_DIR=$build tools/build.sh -DARVEL_FUZZ=ON
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp QT_QPA_PLATFORM=offscreen
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(decode records pixmap clipboard drawrgb listbox timeedit)
if [ -n "${FUZZ_SECONDS:-}" ]; then limit=(-max_total_time="$FUZZ_SECONDS"); else limit=(-runs="${FUZZ_RUNS:-1000000}"); fi
run() {
  local t=$1 seeds=("$PWD/fuzz/seeds/$t")
  mkdir -p "$build/fuzz/corpus-$t"
  (cd "$build" && "fuzz/fuzz-$t" "${limit[@]}" -rss_limit_mb=6144 -artifact_prefix="fuzz-$t-" \
      "fuzz/corpus-$t" "${seeds[@]}" 2>"fuzz-$t.log")
}
failed=0 pids=() names=()
for t in "${targets[@]}"; do
  run "$t" & pids+=($!) names+=("$t")
  if [ ${#pids[@]} -eq 2 ]; then
    wait "${pids[0]}" || { echo "fuzz-${names[0]}: finding, see $build/fuzz-${names[0]}.log"; failed=1; }
    pids=("${pids[1]}") names=("${names[1]}")
  fi
done
for i in "${!pids[@]}"; do wait "${pids[$i]}" || { echo "fuzz-${names[$i]}: finding, see $build/fuzz-${names[$i]}.log"; failed=1; }; done
for t in "${targets[@]}"; do grep -H "^Done" "$build/fuzz-$t.log" || true; done
# Uninitialised pixels: the decoding target's corpus run twice, the heap's new blocks filled with
# other bytes each time (as MALLOC_PERTURB_ does; ASan's allocator ignores that variable); every
# input must read back the same pixels.
for t in "${targets[@]}"; do
  [ "$t" = decode ] || continue
  rm -f "$build/fuzz-decode-digests."*
  seeds=$PWD/fuzz/seeds/decode
  for fill in 85 170; do
    (cd "$build" && ASAN_OPTIONS=malloc_fill_byte=$fill:max_malloc_fill_size=1073741824 \
        ARVEL_FUZZ_DIGESTS="$PWD/fuzz-decode-digests.$fill" fuzz/fuzz-decode -runs=0 -rss_limit_mb=6144 \
        fuzz/corpus-decode "$seeds" 2>>"fuzz-decode-perturb.log") || failed=1
    sort -u -o "$build/fuzz-decode-digests.$fill" "$build/fuzz-decode-digests.$fill"
  done
  if cmp -s "$build/fuzz-decode-digests.85" "$build/fuzz-decode-digests.170"; then
    echo "fuzz-decode: $(wc -l <"$build/fuzz-decode-digests.85") decodes read back the same pixels with either heap fill"
  else
    echo "fuzz-decode: pixels differ with the heap's fill (uninitialised memory):"
    diff "$build/fuzz-decode-digests.85" "$build/fuzz-decode-digests.170" | head -20
    failed=1
  fi
done
exit $failed
