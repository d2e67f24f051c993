#!/usr/bin/env bash
# scripts/run.sh's standard output is the trace alone, byte for byte what the runner writes when run
# where the script was called from, so `scripts/run.sh LEVEL --json` is JSON Lines and a relative
# scenario path means what it means there; what the build says goes to standard error. BUILD_DIR, a
# built directory, is used as it is configured (in CI's sanitizer build, by CMake's default generator;
# in a multi-config one, its runner is that of the configuration it defaults to).
#   run_sh_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
away=$(mktemp -d)
trap 'rm -rf "$away"' EXIT
cp "$src/examples/first_battle.scn" "$away/mine.scn"
# Every package counts as installed: the setup the script runs first must never reach the network.
mkdir "$away/bin"
printf '#!/bin/sh\n' >"$away/bin/dpkg"
chmod +x "$away/bin/dpkg"
export PATH="$away/bin:$PATH"
# From elsewhere, BS_BUILD_DIR given relative to the clone must still name the build directory.
from_clone=$(realpath --relative-to="$src" "$build")
# shellcheck source=scripts/lib.sh
. "$src/scripts/lib.sh"
# Only a build folder this project configured as its own is played: a consumer's folder for the project
# holds no cache of it, and run.sh would configure and build a second copy there, over the consumer's
# objects and libraries.
home=$(cache_value "$build" CMAKE_HOME_DIRECTORY)
if [ -z "$home" ] || [ "$(cd "$home" 2>/dev/null && pwd -P)" != "$(cd "$src" && pwd -P)" ]; then
  echo "$build/ is not a build folder of $src/ configured as a project of its own; nothing was run"
  exit 1
fi
generator=$(cache_value "$build" CMAKE_GENERATOR)
runner=$(runner_path "$build")
fails=0
# check DIR BS_BUILD_DIR [ARG...]: run.sh ARG... called from DIR against the runner's own trace there.
check() {
  local dir=$1 dir_var=$2
  shift 2
  local level=() got want
  if [[ ${1:-} == -* ]]; then level=(AdventureElithen1); fi
  got=$(cd "$dir" && BS_BUILD_DIR="$dir_var" "$src/scripts/run.sh" "$@" 2>"$away/stderr") || {
    echo "run.sh $* (from $dir) failed:"; cat "$away/stderr"; fails=1; return; }
  want=$(cd "$dir" && "$runner" run "${level[@]}" "$@")
  if [ -z "$got" ] || [ "$got" != "$want" ]; then
    echo "run.sh $* (from $dir): standard output differs from the runner's:"
    diff <(echo "$want") <(echo "$got") | head -n 20
    fails=1
  fi
  if ! grep -qxF "== using $dir_var/ as configured ($generator)" "$away/stderr"; then
    echo "run.sh $* (from $dir) did not use $dir_var/ as configured ($generator):"
    cat "$away/stderr"
    fails=1
  fi
}
check "$src" "$build" AdventureElithen1 --scenario examples/first_battle.scn --json
check "$away" "$from_clone" AdventureElithen1 --scenario mine.scn
check "$away" "$from_clone" --json --until 5
exit "$fails"
