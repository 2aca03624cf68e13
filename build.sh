#!/usr/bin/env bash
# Builds Varonel on a Debian 12 machine.
#   ./build.sh run    install what is missing, build the program and start it
#   ./build.sh test   install what is missing, build with sanitizers and run every test
#   ./build.sh build  install what is missing and build the program only
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev libespeak-ng-dev fonts-dejavu-core)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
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
    configure_and_build build -DCMAKE_BUILD_TYPE=Release
    ;;
  run)
    install_missing
    configure_and_build build -DCMAKE_BUILD_TYPE=Release
    shift || true
    exec ./build/varonel "$@"
    ;;
  test)
    install_missing
    configure_and_build build-test -DCMAKE_BUILD_TYPE=Debug -DVARONEL_SANITIZE=ON -DVARONEL_WERROR=ON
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
