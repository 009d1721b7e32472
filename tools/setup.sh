#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds Orvik, then either
# starts it ("run") or runs every test ("test").
set -euo pipefail

mode=${1:-run}
here=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev
  libxml2-dev tzdata python3 fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev valgrind
  xvfb xauth openbox libxcb1-dev libxcb-xtest0-dev
  dpkg-dev file lintian desktop-file-utils appstream poppler-utils
  clang libclang-rt-14-dev clang-tidy
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

case "$mode" in
  run)
    cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVIK_TESTS=OFF
    cmake --build "$here/build"
    cd "$here/build/bin"
    exec ./orvik
    ;;
  test)
    # The fuzz targets, built with clang, each run for a few seconds. Both
    # builds fail on any compiler warning.
    cmake -S "$here" -B "$here/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DORVIK_FUZZ=ON -DORVIK_TESTS=OFF -DORVIK_BENCH=OFF -DORVIK_WERROR=ON
    cmake --build "$here/build-fuzz" --target fuzz_localities fuzz_settings fuzz_cli_arguments
    ctest --test-dir "$here/build-fuzz" --output-on-failure
    # The tests include clang-tidy over src/ and the layering check of tests/layers.
    cmake -S "$here" -B "$here/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVIK_SANITIZE=ON -DORVIK_WERROR=ON
    cmake --build "$here/build-test"
    ctest --test-dir "$here/build-test" --output-on-failure -j "$(nproc)"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
