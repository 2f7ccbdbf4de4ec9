#!/usr/bin/env bash
# Installs clang's fuzzer runtime, builds the libFuzzer targets (image decoding, image-record
# conversion) and runs each for ${FUZZ_SECONDS:-300} seconds. Exits non-zero on a finding.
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
seconds=${FUZZ_SECONDS:-300}
mkdir -p "$build/fuzz/corpus-decode" "$build/fuzz/corpus-records"
"$build/fuzz/fuzz-decode" -max_total_time="$seconds" -rss_limit_mb=6144 \
  "$build/fuzz/corpus-decode" fuzz/seeds/decode 2>"$build/fuzz-decode.log"
"$build/fuzz/fuzz-records" -max_total_time="$seconds" \
  "$build/fuzz/corpus-records" fuzz/seeds/records 2>"$build/fuzz-records.log"
grep -H "^Done" "$build/fuzz-decode.log" "$build/fuzz-records.log"
