#!/usr/bin/env bash
# Fuzzes Review Prior Test's opening and reading of the saved-test file with libFuzzer:
# scripts/fuzz.sh [SECONDS] (default 300).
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
# Seeds: the first byte chooses what stands at the path (0 an ordinary file holding the rest,
# 1 a pipe, 2 a link to /dev/zero, 3 a folder, 4 nothing, 5 a file too large, 6 a link to a file).
# An ordinary file holding a finished math section as the program writes it:
printf '\0''31.8,37,38\r\n' >"$corpus/seed"
for i in $(seq 1 37); do printf '%d,%d,1,5,1.3\r\n' $((37 + i)) $((1 + i % 5)) >>"$corpus/seed"; done
for i in 1 2 3 4; do printf ',,,,\r\n' >>"$corpus/seed"; done
for kind in 1 2 3 4 5 6; do printf "\\$kind" >"$corpus/seed-$kind"; done
QT_QPA_PLATFORM=offscreen build/fuzz/fuzz/saved_test_fuzz -max_total_time="$seconds" -timeout=10 -print_final_stats=1 "$corpus"
