#!/usr/bin/env bash
# scripts/test.sh and scripts/run.sh configure a build directory only when it has no CMakeCache.txt, and
# otherwise build it with the generator it was configured with: CMake refuses -G Ninja for a directory
# made by its default generator. cmake, ctest, the runner and dpkg are stubs here, so nothing is built
# and nothing is installed; the stub cmake records how it was called.
#   build_dir_test.sh SOURCE_DIR
set -euo pipefail
src=$(cd "$1" && pwd -P)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin"
cat >"$tmp/bin/cmake" <<'EOF'
#!/usr/bin/env bash
args=("$@")
[ "$1" = -S ] && args[1]=$(cd "$2" && pwd -P)  # the source directory however it is spelt
echo "cmake ${args[*]}" >>"$CALLS"
# A configure that is told to fail leaves its cache behind, as CMake's does.
if [ "$1" = -S ] && [ -n "${FAIL_CONFIGURE:-}" ]; then
  echo "CMake Error: the stub's configure failed"
  : >"$4/CMakeCache.txt"
  exit 1
fi
EOF
printf '#!/bin/sh\necho "100%% tests passed, 0 tests failed out of 0"\n' >"$tmp/bin/ctest"
printf '#!/bin/sh\n' >"$tmp/bin/dpkg"
chmod +x "$tmp/bin/"*
export PATH="$tmp/bin:$PATH" CALLS="$tmp/calls"
# The suite may itself run under test.sh with options of its own (CI's -DBS_WERROR=ON): each case sets
# what it means to pass.
unset BS_CMAKE_FLAGS BS_BUILD_DIR
jobs=$(nproc)
fails=0
n=0

# play SCRIPT GENERATOR [ARG...]: runs scripts/SCRIPT with ARG... on a new build directory, $dir, whose
# CMakeCache.txt names GENERATOR (none: it has no cache); BS_CMAKE_FLAGS is passed on as it is set. The
# directory's runner prints its arguments, one a line.
play() {
  local script=$1 generator=$2
  shift 2
  n=$((n + 1))
  dir="$tmp/build$n"
  mkdir "$dir"
  printf '#!/bin/sh\nprintf "%%s\\n" "$@"\n' >"$dir/battlescript"
  chmod +x "$dir/battlescript"
  [ "$generator" = none ] || echo "CMAKE_GENERATOR:INTERNAL=$generator" >"$dir/CMakeCache.txt"
  : >"$CALLS"
  status=0
  BS_BUILD_DIR="$dir" "$src/scripts/$script" "$@" >"$tmp/out" 2>"$tmp/err" || status=$?
}
# expect WHAT GOT WANT
expect() {
  if [ "$2" != "$3" ]; then
    printf '%s:\n--- want\n%s\n--- got\n%s\n' "$1" "$3" "$2"
    fails=1
  fi
}
said() { grep -xF "$1" "$tmp/err" || true; }

# A directory made by the default generator is built as it is; test.sh's CMake options are applied to it
# without a generator.
play test.sh "Unix Makefiles"
expect "test.sh on a configured directory" "$(cat "$CALLS")" "cmake --build $dir -j $jobs"
expect "test.sh's note" "$(said "== using $dir/ as configured (Unix Makefiles)")" \
  "== using $dir/ as configured (Unix Makefiles)"
BS_CMAKE_FLAGS="-DBS_WERROR=ON -DBS_BENCH=OFF" play test.sh "Unix Makefiles"
expect "test.sh's options on a configured directory" "$(cat "$CALLS")" \
  "cmake -S $src -B $dir -DBS_WERROR=ON -DBS_BENCH=OFF
cmake --build $dir -j $jobs"
BS_CMAKE_FLAGS="-DBS_WERROR=ON" play test.sh none
expect "test.sh on a new directory" "$(cat "$CALLS")" "cmake -S $src -B $dir -G Ninja -DBS_WERROR=ON
cmake --build $dir -j $jobs"
expect "test.sh's note" "$(said "== configuring $dir/")" "== configuring $dir/"
expect "test.sh's summary" "$(cat "$tmp/out")" "100% tests passed, 0 tests failed out of 0
the whole log is in $dir/test.log"

# run.sh alike; the level and the runner's options reach the runner as they were given.
play run.sh "Unix Makefiles" Void_1 --scenario "my battle.scn"
expect "run.sh on a configured directory" "$(cat "$CALLS")" "cmake --build $dir -j $jobs --target battlescript"
expect "run.sh's note" "$(said "== using $dir/ as configured (Unix Makefiles)")" \
  "== using $dir/ as configured (Unix Makefiles)"
expect "run.sh's runner arguments" "$(cat "$tmp/out")" "run
Void_1
--scenario
my battle.scn"
play run.sh none --until 5
expect "run.sh on a new directory" "$(cat "$CALLS")" "cmake -S $src -B $dir -G Ninja
cmake --build $dir -j $jobs --target battlescript"
expect "run.sh's runner arguments, an option first" "$(cat "$tmp/out")" "run
AdventureElithen1
--until
5"

# A failed configure shows CMake's complaint and leaves no cache, so the next run configures again.
FAIL_CONFIGURE=1 play run.sh none
expect "run.sh's status after a failed configure" "$status" 1
expect "run.sh's complaint" "$(said "CMake Error: the stub's configure failed")" \
  "CMake Error: the stub's configure failed"
expect "the cache after a failed configure" "$(ls "$dir")" battlescript
exit "$fails"
