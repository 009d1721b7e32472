#!/usr/bin/env bash
# Runs the package's program where the package installs it, without
# installing it: the package is laid over /usr in a mount namespace of its
# own, writable as /usr is for root, and InstalledTest runs there.
#   InstalledLayout.sh <build folder> <InstalledTest executable>
# Exits 77 (skipped) where no mount namespace can be made.
set -euo pipefail
build=$1
driver=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [[ $(id -u) -ne 0 ]] || ! unshare --mount true 2>/dev/null; then
  echo "skipped: laying the package over /usr needs root and mount namespaces"
  exit 77
fi

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
dpkg-deb -x "$work"/orvik_*_*.deb "$work/root"
mkdir "$work/upper" "$work/scratch"
unshare --mount --propagation private bash -c '
  set -e
  mount -t overlay overlay -o "lowerdir=$1/root/usr:/usr,upperdir=$1/upper,workdir=$1/scratch" /usr
  cd "$1" && "$2"
  # Whatever the program wrote under /usr is in the upper layer.
  written=$(find "$1/upper" -mindepth 1 -not -type d)
  if [[ -n $written ]]; then echo "written under /usr: $written"; exit 1; fi
' overlay "$work" "$driver"
