#!/usr/bin/env bash
# Times the program's start-up (to the first paint of its main window)
# against an empty QMainWindow (the floor) and against a window of a menu
# bar, a filled table and a status bar (the reference), as whole processes:
# median wall time and median peak memory of each, and their ratios to the
# floor. The three take turns, so that a change in the machine's load falls
# on all of them alike.
#   tools/bench-startup.sh [build folder] [runs]
# With --instructions, counts the instructions each start-up executes under
# valgrind's callgrind instead (a Release build gives the figures that
# matter), and their ratios to the reference: a count that the machine's load
# does not move.
#   tools/bench-startup.sh --instructions [build folder]
set -euo pipefail

instructions=false
if [[ ${1:-} == --instructions ]]; then
  instructions=true
  shift
fi
build=$(cd "${1:-build}" && pwd)
runs=${2:-21}
programs=(floor reference orvik)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program runs from a folder of its own; its first run lays the
# locality file there and is not counted.
for program in "${programs[@]}"; do
  cp "$build/bin/bench_startup_$program" "$work/"
done
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Appends "milliseconds peak-KiB" of one run to the program's list.
measure() {
  local program=$1 start end
  start=$(date +%s%N)
  (cd "$work" && /usr/bin/time -f "%M" -o "$work/t" "./bench_startup_$program" >/dev/null 2>&1)
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000000 )) $(cat "$work/t")" >>"$work/$program"
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

(cd "$work" && ./bench_startup_orvik >/dev/null 2>&1)

if $instructions; then
  echo "instructions to the first paint, platform: $QT_QPA_PLATFORM"
  for program in "${programs[@]}"; do
    (cd "$work" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "./bench_startup_$program" 2>&1 |
      sed -n 's/.*I *refs: *//p' | tr -d ,) >"$work/$program"
  done
  reference=$(cat "$work/reference")
  for program in "${programs[@]}"; do
    awk -v name="$program" -v reference="$reference" \
      '{printf "%-10s %12d instructions; to the reference: %.3fx\n", name ":", $1, $1 / reference}' "$work/$program"
  done
  exit 0
fi

for _ in $(seq "$runs"); do
  for program in "${programs[@]}"; do
    measure "$program"
  done
done

echo "runs: $runs, platform: $QT_QPA_PLATFORM"
for program in "${programs[@]}"; do
  echo "$program $(cut -d' ' -f1 "$work/$program" | median) $(cut -d' ' -f2 "$work/$program" | median)"
done | awk 'NR == 1 {t = $2; m = $3}
  {printf "%-10s median %4s ms, peak %6s KiB; to the floor: time %.2fx, memory %.2fx\n",
          $1 ":", $2, $3, (t > 0 ? $2 / t : 0), $3 / m}'
