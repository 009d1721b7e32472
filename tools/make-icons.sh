#!/usr/bin/env bash
# Renders the program's icon, packaging/icons/orvik.svg, into the PNG sizes
# of the hicolor theme beside it (Debian's librsvg2-bin):
#   bash tools/make-icons.sh
set -euo pipefail
icons=$(cd "$(dirname "$0")/../packaging/icons" && pwd)
for size in 16 24 32 48 64 128 256; do
  mkdir -p "$icons/hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "$icons/orvik.svg" -o "$icons/hicolor/${size}x${size}/apps/orvik.png"
done
