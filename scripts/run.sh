#!/usr/bin/env bash
# Sets up, builds the runner and plays a level on the simulated host: scripts/run.sh [LEVEL] [runner options]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)" --target battlescript
level="${1:-AdventureElithen1}"
shift || true
exec ./build/battlescript run "$level" "$@"
