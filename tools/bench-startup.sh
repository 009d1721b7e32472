#!/usr/bin/env bash
# Times the program's start-up (to the first paint of its main window)
# against an empty QMainWindow, as whole processes: median wall time and
# median peak memory of each, and their ratios.
#   tools/bench-startup.sh [build folder] [runs]
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
runs=${2:-21}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program runs from a folder of its own; its first run lays the
# locality file there and is not counted.
cp "$build/bin/bench_startup_orvik" "$build/bin/bench_startup_floor" "$work/"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

measure() {
  local program=$1
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    (cd "$work" && /usr/bin/time -f "%M" -o "$work/t" "./$program" >/dev/null 2>&1)
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000000 )) $(cat "$work/t")"
  done
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

(cd "$work" && ./bench_startup_orvik >/dev/null 2>&1)
measure bench_startup_floor >"$work/floor"
measure bench_startup_orvik >"$work/orvik"
floor_t=$(cut -d' ' -f1 "$work/floor" | median); floor_m=$(cut -d' ' -f2 "$work/floor" | median)
orvik_t=$(cut -d' ' -f1 "$work/orvik" | median); orvik_m=$(cut -d' ' -f2 "$work/orvik" | median)
echo "runs: $runs, platform: $QT_QPA_PLATFORM"
echo "floor: median ${floor_t} ms, peak ${floor_m} KiB"
echo "orvik: median ${orvik_t} ms, peak ${orvik_m} KiB"
awk -v a="$orvik_t" -v b="$floor_t" -v c="$orvik_m" -v d="$floor_m" \
  'BEGIN {printf "ratio: time %.2fx, memory %.2fx\n", (b > 0 ? a / b : 0), c / d}'
