#!/usr/bin/env bash
# A year of all nine default localities in CSV, start-up included, timed as
# whole processes: orvik-cli against the npm package suncalc under Node.js
# and against Debian's python3-suntime, doing the same days and places.
#   tools/bench-cli.sh [build folder] [runs]
# Needs: nodejs and npm (suncalc is installed into a scratch folder), and
# Debian's python3-suntime. Prints median wall time and each ratio.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
runs=${2:-21}
year=2024
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cli="$build/bin/orvik-cli"
# The peers get the same places, read off orvik-cli itself; run from the
# scratch folder, which holds no lokality.xml, they are the nine defaults.
(cd "$work" && "$cli" --all-places --date "$year-01-01" --json) |
  /usr/bin/python3 -c 'import json,sys; print(json.dumps([{k: r[k] for k in ("place","latitude","longitude")} for r in json.load(sys.stdin)]))' \
  >"$work/places.json"
npm install --silent --prefix "$work/node" suncalc >/dev/null

commands=(
  "orvik|$cli --all-places --year $year --csv"
  "suncalc|node $here/bench/peers/suncalc_year.js $work/places.json $year"
  "suntime|/usr/bin/python3 $here/bench/peers/suntime_year.py $work/places.json $year"
)
export NODE_PATH="$work/node/node_modules"

# Appends the milliseconds of one run to the command's list.
measure() {
  local name=$1 command=$2 start end
  start=$(date +%s%N)
  (cd "$work" && $command >/dev/null)
  end=$(date +%s%N)
  echo $(((end - start) / 1000000)) >>"$work/$name.ms"
}

for entry in "${commands[@]}"; do measure "${entry%%|*}" "${entry#*|}"; rm -f "$work/${entry%%|*}.ms"; done
for ((run = 0; run < runs; ++run)); do
  for entry in "${commands[@]}"; do measure "${entry%%|*}" "${entry#*|}"; done
done

median() { sort -n "$1" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
orvik=$(median "$work/orvik.ms")
for entry in "${commands[@]}"; do
  name=${entry%%|*}
  m=$(median "$work/$name.ms")
  printf '%-8s median %5d ms   orvik/%s %.2f\n' "$name" "$m" "$name" "$(echo "$orvik / $m" | bc -l)"
done
