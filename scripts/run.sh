#!/usr/bin/env bash
# Sets up, builds the runner and plays a level on the simulated host:
#   scripts/run.sh [LEVEL] [runner options]      (LEVEL is AdventureElithen1 by default)
# What the setup and the build print goes to standard error; standard output carries the trace alone,
# so `scripts/run.sh LEVEL --json` is JSON Lines. BS_BUILD_DIR names the build directory (build).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BS_BUILD_DIR:-build}"
{
  ./scripts/setup.sh
  if [ ! -f "$build/build.ninja" ]; then
    echo "== configuring $build/"
    cmake -S . -B "$build" -G Ninja >/dev/null
  fi
  echo "== building $build/battlescript"
  cmake --build "$build" -j "$(nproc)" --target battlescript
} >&2
level="${1:-AdventureElithen1}"
shift || true
case "$build" in
  /*) exec "$build/battlescript" run "$level" "$@" ;;
  *) exec "./$build/battlescript" run "$level" "$@" ;;
esac
