#!/usr/bin/env bash
# Fuzzes the saved-test reader with libFuzzer: scripts/fuzz.sh [SECONDS] (default 300).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
scripts/ensure-deps.sh
need=()
for p in clang libclang-rt-14-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if ((${#need[@]})); then
    sudo=(); ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get install -y -qq "${need[@]}" >/dev/null
fi
[[ -f build/fuzz/CMakeCache.txt ]] || cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
corpus=build/fuzz/corpus
mkdir -p "$corpus"
# Seed: a finished math section as the program writes it.
printf '31.8,37,38\r\n' >"$corpus/seed"
for i in $(seq 1 37); do printf '%d,%d,1,5,1.3\r\n' $((37 + i)) $((1 + i % 5)) >>"$corpus/seed"; done
for i in 1 2 3 4; do printf ',,,,\r\n' >>"$corpus/seed"; done
QT_QPA_PLATFORM=offscreen build/fuzz/fuzz/saved_test_fuzz -max_total_time="$seconds" -print_final_stats=1 "$corpus"
