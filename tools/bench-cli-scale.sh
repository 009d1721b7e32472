#!/usr/bin/env bash
# orvik-cli at scale: 10,000 generated places through a year in every
# format, as whole processes, on one processor and on all of them, with the
# peak resident memory of each run; beside it the solar chain alone on one
# processor (bench_astro), for the same number of days.
#   tools/bench-cli-scale.sh [build folder] [runs] [places]
# Needs: python3, util-linux (taskset) and GNU time (/usr/bin/time).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
runs=${2:-3}
places=${3:-10000}
year=2024
days=366
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cli="$build/bin/orvik-cli"
python3 "$here/tools/make-gazetteer.py" "$places" "$work/places.xml"

# Median of a column of numbers.
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Wall seconds and peak kilobytes of each run, one "seconds kilobytes" line per run.
measure() {
  local pin=$1 format=$2
  for ((run = 0; run < runs; ++run)); do
    /usr/bin/time -f '%e %M' -o "$work/time" taskset -c "$pin" \
      "$cli" --db "$work/places.xml" --all-places --year "$year" $format >/dev/null
    cat "$work/time"
  done
}

all="0-$(($(nproc) - 1))"
chain=$(taskset -c 0 "$build/bin/bench_astro" --benchmark_filter=SolarChainYear --benchmark_format=csv 2>/dev/null |
  awk -F, '/SolarChainYear/ {print $NF}' | tr -d '"')
chain_seconds=$(echo "$places * $days * 3 / $chain" | bc -l)
printf 'solar chain alone on one processor: %.0f events/s, %.1f s for %d places x %d days\n' \
  "$chain" "$chain_seconds" "$places" "$days"
for format in "" --csv --json --ndjson; do
  measure 0 "$format" >"$work/one"
  measure "$all" "$format" >"$work/all"
  one=$(cut -d' ' -f1 "$work/one" | median)
  many=$(cut -d' ' -f1 "$work/all" | median)
  peak=$(cat "$work/one" "$work/all" | cut -d' ' -f2 | sort -n | tail -1)
  printf '%-9s one processor %6.1f s (%.2f x the chain)   %d processors %5.1f s (speed-up %.1f)   peak %d MB\n' \
    "${format:-text}" "$one" "$(echo "$one / $chain_seconds" | bc -l)" "$(nproc)" "$many" \
    "$(echo "$one / $many" | bc -l)" "$((peak / 1024))"
done
