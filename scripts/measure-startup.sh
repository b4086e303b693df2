#!/usr/bin/env bash
# Measures how long an edition takes from launch to its splash screen (the introduction screen
# follows at the first key press) and the peak memory of a run that shows the introduction screen.
# Runs in a virtual X display; needs xvfb, xdotool and time (installed when missing).
#   scripts/measure-startup.sh [EDITION]
set -euo pipefail
cd "$(dirname "$0")/.."
edition=${1:-vanto4mx}
need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
[[ -x /usr/bin/time ]] || need+=(time)
if ((${#need[@]})); then
    sudo=(); ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get install -y -qq "${need[@]}" >/dev/null
fi
[[ -f build/dev/CMakeCache.txt ]] || cmake --preset dev >/dev/null
cmake --build --preset dev --target "$edition" >/dev/null

d=93; while [[ -e /tmp/.X$d-lock ]]; do d=$((d + 1)); done
Xvfb ":$d" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=":$d"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

report=$(mktemp)
start=$(date +%s.%N)
/usr/bin/time -v -o "$report" "build/dev/bin/$edition" 2>/dev/null &
timer=$!
until xdotool search --onlyvisible --class "$edition" >/dev/null 2>&1; do sleep 0.005; done
shown=$(date +%s.%N)
sleep 0.5
xdotool key --window "$(xdotool search --onlyvisible --class "$edition" | head -1)" space
until xdotool search --onlyvisible --name 'VANTO/QUR INTRODUCTION' >/dev/null 2>&1; do sleep 0.01; done
sleep 0.5
pkill -TERM -x "$edition" || true
wait $timer 2>/dev/null || true
echo "$edition: splash shown $(echo "($shown - $start) * 1000" | bc | cut -d. -f1) ms after launch"
grep -E 'Maximum resident set size' "$report" | sed 's/^\s*/peak memory: /'
rm -f "$report"
