#!/usr/bin/env bash
# Sets up, builds the runner and plays a level on the simulated host:
#   scripts/run.sh [LEVEL] [runner options]
# LEVEL is AdventureElithen1 when the first argument is an option (starts with `-`) or there is none.
# The runner runs where the script is called from, so a scenario file or any other path given means
# what it means there. What the setup and the build print goes to standard error; standard output
# carries the trace alone, so `scripts/run.sh LEVEL --json` is JSON Lines. BS_BUILD_DIR names the build
# directory (build); a relative one is a directory of the clone, wherever the script is called from. A
# directory that is already configured (it has a CMakeCache.txt) is built as it was configured; in a
# multi-config one, the configuration it defaults to is built and run. The build runs as many jobs as
# CMAKE_BUILD_PARALLEL_LEVEL says, when it is set, else as the machine has cores.
set -euo pipefail
root=$(CDPATH='' cd -- "$(dirname -- "$0")/.." && pwd)
# shellcheck source=scripts/lib.sh
. "$root/scripts/lib.sh"
build="${BS_BUILD_DIR:-build}"
jobs=$(job_count) || exit 2
(
  cd "$root"
  # CMake's own output is shown only when the setup fails.
  out=$(./scripts/setup.sh "$build") || {
    status=$?
    [ -z "$out" ] || printf '%s\n' "$out"
    exit "$status"
  }
  config=$(build_config "$build")
  echo "== building $(runner_path "$build")"
  cmake --build "$build" -j "$jobs" ${config:+--config "$config"} --target battlescript
) >&2
level=AdventureElithen1
if [ $# -gt 0 ] && [[ $1 != -* ]]; then
  level=$1
  shift
fi
case "$build" in
  /*) exec "$(runner_path "$build")" run "$level" "$@" ;;
  *) exec "$(runner_path "$root/$build")" run "$level" "$@" ;;
esac
