#!/usr/bin/env bash
# scripts/run.sh's standard output is the trace alone, byte for byte what the runner writes, so
# `scripts/run.sh LEVEL --json` is JSON Lines; what the build says goes to standard error.
#   run_sh_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
args=(AdventureElithen1 --scenario examples/first_battle.scn --json)
got=$(cd "$src" && BS_BUILD_DIR="$build" ./scripts/run.sh "${args[@]}" 2>/dev/null)
want=$(cd "$src" && "$build/battlescript" run "${args[@]}")
if [ "$got" != "$want" ]; then
  echo "run.sh's standard output differs from the runner's:"
  diff <(echo "$want") <(echo "$got") | head -n 20
  exit 1
fi
case "$got" in
  "{"*) ;;
  *) echo "run.sh's standard output does not start with the trace: ${got:0:200}"; exit 1 ;;
esac
