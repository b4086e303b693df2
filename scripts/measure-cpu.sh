#!/usr/bin/env bash
# Measures the program's CPU time and memory through a running section, beside the floor of any
# 1 ms design: a bare Qt program whose 1 ms timer does nothing.
#
#   scripts/measure-cpu.sh [EDITION] [SECONDS] [--xvfb]
#
# EDITION defaults to vanto4v (its passage box is the largest text rewritten on every tick),
# SECONDS to 60. The two programs run side by side, so that both see the same load on the
# machine, on Qt's offscreen platform or, with --xvfb, in a real X server (Xvfb). Each reports its
# own CPU time (user + system) and timer ticks over the measured span, and its peak (VmHWM) and
# current (VmRSS) resident memory at the start and the end of it.
set -euo pipefail
cd "$(dirname "$0")/.."

edition=vanto4v seconds=60 xvfb=0
for arg in "$@"; do
    case $arg in
        --xvfb) xvfb=1 ;;
        vanto*) edition=$arg ;;
        [0-9]*) seconds=$arg ;;
        *) echo "usage: scripts/measure-cpu.sh [EDITION] [SECONDS] [--xvfb]" >&2; exit 2 ;;
    esac
done

bare_out=$(mktemp) prog_out=$(mktemp) xvfb_pid=
cleanup() {
    rm -f "$bare_out" "$prog_out"
    [[ -z $xvfb_pid ]] || kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

scripts/ensure-deps.sh
[[ -f build/dev/CMakeCache.txt ]] || cmake --preset dev >/dev/null
cmake --build --preset dev --target section_cpu bare_timer >/dev/null

if ((xvfb)); then
    command -v Xvfb >/dev/null || { echo "Xvfb is not installed (apt-get install xvfb)" >&2; exit 2; }
    d=90; while [[ -e /tmp/.X$d-lock || -e /tmp/.X11-unix/X$d ]]; do d=$((d + 1)); done
    Xvfb ":$d" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$d" QT_QPA_PLATFORM=xcb
    sleep 1
    platform="Xvfb 1280x1024"
else
    export QT_QPA_PLATFORM=offscreen
    platform="offscreen"
fi

# field NAME LINE: the value of NAME=... in LINE
field() { sed -n "s/.*\b$1=\([^ ]*\).*/\1/p" <<<"$2"; }

echo "Measuring $seconds s on $platform ..."
build/dev/bench/bare_timer "$seconds" >"$bare_out" 2>/dev/null &
bare_pid=$!
build/dev/bench/section_cpu "$edition" "$seconds" >"$prog_out" 2>/dev/null
wait "$bare_pid"

start=$(grep '^start ' "$bare_out") end=$(grep '^end ' "$bare_out")
bare_cpu=$(field cpu "$end") bare_ticks=$(field ticks "$end")
bare_hwm0=$(field hwm_kb "$start") bare_hwm1=$(field hwm_kb "$end")
bare_rss0=$(field rss_kb "$start") bare_rss1=$(field rss_kb "$end")

start=$(grep '^start ' "$prog_out") end=$(grep '^end ' "$prog_out")
prog_cpu=$(field cpu "$end") prog_ticks=$(field ticks "$end")
prog_hwm0=$(field hwm_kb "$start") prog_hwm1=$(field hwm_kb "$end")
prog_rss0=$(field rss_kb "$start") prog_rss1=$(field rss_kb "$end")
extra=$(grep -v -e '^start ' -e '^end ' "$prog_out" || true)

awk -v s="$seconds" -v e="$edition" -v bc="$bare_cpu" -v pc="$prog_cpu" -v bt="$bare_ticks" -v pt="$prog_ticks" \
    -v bh0="$bare_hwm0" -v bh1="$bare_hwm1" -v br0="$bare_rss0" -v br1="$bare_rss1" \
    -v ph0="$prog_hwm0" -v ph1="$prog_hwm1" -v pr0="$prog_rss0" -v pr1="$prog_rss1" 'BEGIN {
    printf "%-26s %7s %8s %8s %8s %14s %14s\n", "", "CPU s", "% core", "ticks/s", "us/tick", "VmHWM kB", "VmRSS kB"
    printf "%-26s %7.2f %7.2f%% %8.0f %8.1f %6d ->%6d %6d ->%6d\n", "bare 1 ms Qt timer", bc, 100 * bc / s, bt / s,
        1e6 * bc / bt, bh0, bh1, br0, br1
    printf "%-26s %7.2f %7.2f%% %8.0f %8.1f %6d ->%6d %6d ->%6d\n", e " running section", pc, 100 * pc / s, pt / s,
        1e6 * pc / pt, ph0, ph1, pr0, pr1
    printf "CPU ratio to the floor: %.2f (goal: at most 1.5)\n", pc / bc
    printf "Memory over the section: peak %+d kB, resident %+d kB\n", ph1 - ph0, pr1 - pr0
}'
[[ -z $extra ]] || echo "Section at the end: $extra"
