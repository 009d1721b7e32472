#!/usr/bin/env bash
# Times big locality databases as whole processes, median wall time and
# median peak memory over a few runs: loading, checking and sorting alone,
# then also writing and loading again, and the program's start-up to the first
# paint of its main window with that database.
#   tools/bench-localities.sh [build folder] [runs] [record counts...]
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
counts=("${@:3}")
((${#counts[@]})) || counts=(25000 100000)
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp "$build/bin/bench_startup_orvik" "$build/bin/bench_localities" "$work/"

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

# "label seconds peak-KiB" of the median run of a command run in $work.
measure() {
  local label=$1
  shift
  : >"$work/runs"
  for _ in $(seq "$runs"); do
    (cd "$work" && /usr/bin/time -f "%e %M" -o "$work/t" "$@" >/dev/null 2>&1)
    cat "$work/t" >>"$work/runs"
  done
  printf "%-34s %6.2f s  %7d KiB\n" "$label" "$(cut -d' ' -f1 "$work/runs" | median)" \
    "$(cut -d' ' -f2 "$work/runs" | median)"
}

echo "runs: $runs, platform: $QT_QPA_PLATFORM"
for count in "${counts[@]}"; do
  python3 "$here/tools/make-gazetteer.py" "$count" "$work/lokality.xml"
  echo "$count records, $(($(stat -c %s "$work/lokality.xml") / 1024)) KiB:"
  measure "  load, check, sort" ./bench_localities lokality.xml
  measure "  load, sort, write, load again" ./bench_localities lokality.xml write
  measure "  start-up to the first paint" ./bench_startup_orvik
done
