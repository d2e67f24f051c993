#!/usr/bin/env bash
# Installs the build's Debian packages where they are missing and, given a build directory, makes it
# ready to build:
#   scripts/setup.sh [BUILD_DIR [CMAKE_OPTION...]]
# A directory without a CMakeCache.txt is configured, with Ninja and the options. One that has a cache is
# used as it was configured, with its own generator and options; options given are applied to it on top
# (without -G, which CMake refuses for a directory made with another generator). What it does is said on
# standard error; CMake's own output goes to standard output.
set -euo pipefail
root=$(CDPATH='' cd -- "$(dirname -- "$0")/.." && pwd)
need=()
for pkg in cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev; do
  dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
  echo "== installing ${need[*]} (apt-get)" >&2
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}" >/dev/null
fi
[ $# -gt 0 ] || exit 0
build=$1
shift
if [ -f "$build/CMakeCache.txt" ]; then
  generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$build/CMakeCache.txt")
  if [ $# -eq 0 ]; then
    echo "== using $build/ as configured ($generator)" >&2
  else
    echo "== using $build/ as configured ($generator), with $*" >&2
    cmake -S "$root" -B "$build" "$@" 2>&1
  fi
else
  echo "== configuring $build/" >&2
  if ! cmake -S "$root" -B "$build" -G Ninja "$@" 2>&1; then
    # A failed configure leaves its cache behind; without it the next run configures afresh instead of
    # building a directory that was never generated.
    rm -f "$build/CMakeCache.txt"
    exit 1
  fi
fi
