#!/usr/bin/env bash
# Builds Varonel on a Debian 12 machine.
#   ./build.sh run    install what is missing, build the program and its data, start it
#   ./build.sh test   install what is missing, build with sanitizers and run every test
#   ./build.sh build  install what is missing, build the program and its data only
# JOBS=<n> sets the number of parallel compile jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev libespeak-ng-dev libpcaudio-dev libx11-dev fonts-dejavu-core poppler-utils
          python3)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Missing Debian packages: ${missing[*]}" >&2
      echo "There is no sudo here; as root, run:" >&2
      echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
      echo "then run $0 again." >&2
      exit 1
    fi
    sudo="sudo"
  fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=${JOBS:-$(nproc)}

configure_and_build() {   # dir, extra cmake args...
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
}

case "${1:-run}" in
  build)
    install_missing
    configure_and_build build -DCMAKE_BUILD_TYPE=Release -DVARONEL_TESTS=OFF -DVARONEL_BENCH=OFF
    ;;
  run)
    install_missing
    configure_and_build build -DCMAKE_BUILD_TYPE=Release -DVARONEL_TESTS=OFF -DVARONEL_BENCH=OFF
    shift || true
    exec ./build/varonel "$@"
    ;;
  test)
    install_missing
    # Benchmarks are built and run by hand from a release build (bench/CMakeLists.txt).
    configure_and_build build-test -DCMAKE_BUILD_TYPE=Debug -DVARONEL_SANITIZE=ON -DVARONEL_WERROR=ON \
      -DVARONEL_TESTS=ON -DVARONEL_BENCH=OFF
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    mkdir -p "$tmp/config" "$tmp/runtime" && chmod 700 "$tmp/runtime"
    export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime"
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
    ctest --test-dir build-test --output-on-failure -j"$jobs"
    ;;
  *)
    echo "usage: $0 [run|test|build]" >&2
    exit 2
    ;;
esac
