#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks what it holds:
#   CheckPackage.sh <build folder>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/orvik_*_*.deb)
[[ $(basename "$deb") =~ ^orvik_[0-9.]+_[a-z0-9]+\.deb$ ]] || { echo "unexpected package name: $deb"; exit 1; }

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' >"$work/contents"
expected=(
  usr/bin/orvik usr/bin/orvik-cli
  usr/share/orvik/grafika/svet.gif usr/share/orvik/grafika/slovensko.gif
  usr/share/orvik/grafika/svet.json usr/share/orvik/grafika/slovensko.json
  usr/share/orvik/help/orvik.htm usr/share/orvik/help/orvik_en.htm usr/share/orvik/help/orvik_hu.htm
  usr/share/orvik/help/orvik.css
  usr/share/orvik/places/gazetteer.tsv usr/share/orvik/places/zones.bin
  usr/share/icons/hicolor/scalable/apps/orvik.svg
  usr/share/man/man1/orvik.1.gz usr/share/man/man1/orvik-cli.1.gz
  usr/share/doc/orvik/copyright usr/share/doc/orvik/changelog.gz
)
for n in $(seq -w 1 29); do expected+=("usr/share/orvik/grafika/$n.gif"); done
for size in 16 24 32 48 64 128 256; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/orvik.png"); done
missing=0
for path in "${expected[@]}"; do
  grep -qxF "$path" "$work/contents" || { echo "missing from the package: $path"; missing=1; }
done
desktop=$(grep -E '^usr/share/applications/[^/]+\.desktop$' "$work/contents" || true)
metainfo=$(grep -E '^usr/share/metainfo/[^/]+\.metainfo\.xml$' "$work/contents" || true)
[[ -n $desktop && -n $metainfo ]] || { echo "no desktop entry or no metainfo file"; missing=1; }
((missing == 0)) || exit 1

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6core6 libqt6widgets6 libqt6printsupport6 libqt6svg6 libxml2; do
  [[ $depends == *"$library"* ]] || { echo "Depends lacks $library: $depends"; exit 1; }
done

# The help pages and links open through xdg-open.
[[ $(dpkg-deb -f "$deb" Recommends) == *xdg-utils* ]] || { echo "Recommends lacks xdg-utils"; exit 1; }

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/$desktop"
appstreamcli validate --no-net "$work/root/$metainfo"
lintian --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || true
if grep -E '^E: ' "$work/lintian"; then
  exit 1
fi
echo "package $(basename "$deb") holds $(wc -l <"$work/contents") entries"
