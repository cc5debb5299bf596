#!/usr/bin/env bash
# Fuzzes the RTF reader with libFuzzer for a number of seconds (60 by default), starting from
# the seed corpus fuzz/corpus/. Builds in build-fuzz/ with clang; new inputs are kept in
# build-fuzz/corpus-rtf/ and a crashing input is written to build-fuzz/ as crash-*.
#   bash scripts/fuzz.sh [SECONDES]
set -euo pipefail
cd "$(dirname "$0")/.."
secondes="${1:-60}"
if ! [[ "$secondes" =~ ^[0-9]+$ ]] || [ "$secondes" -lt 1 ]; then
  echo "Usage : bash scripts/fuzz.sh [SECONDES] (nombre entier de secondes, 60 par défaut)" >&2
  exit 2
fi

bash scripts/dependances.sh clang libclang-rt-14-dev

cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEL_FUZZ=ON -DZEL_TESTS=OFF >/dev/null
cmake --build build-fuzz --target fuzz_lecteur_rtf

mkdir -p build-fuzz/corpus-rtf
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
exec build-fuzz/bin/fuzz_lecteur_rtf -max_total_time="$secondes" -max_len=65536 -timeout=10 \
  -rss_limit_mb=2048 -dict=fuzz/rtf.dict -artifact_prefix=build-fuzz/ -print_final_stats=1 \
  build-fuzz/corpus-rtf fuzz/corpus
