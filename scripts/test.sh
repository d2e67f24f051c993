#!/usr/bin/env bash
# Builds everything and runs all tests. Prints what it is doing and, at the end, CTest's summary (with
# every failed test's output in full); the whole log of the build and the tests is kept in
# $build/test.log. BS_BUILD_DIR names the build directory (build; a relative one is a directory of the
# clone). A directory without a CMakeCache.txt is configured with Ninja; one that has a cache is built as
# it was configured, with its own generator, and in a multi-config directory the configuration it
# defaults to is built and tested. BS_CMAKE_FLAGS adds CMake options, quoted as in a shell
# (BS_CMAKE_FLAGS="-DCMAKE_CXX_FLAGS='-O2 -g'") but never run as one: to the configure of a new directory,
# or applied on top of an existing one's configuration. The build and CTest run as many jobs as
# CMAKE_BUILD_PARALLEL_LEVEL says, when it is set, else as the machine has cores. A directory configured
# without its tests (BS_TESTS off) is not built: there would be nothing to run.
set -euo pipefail
CDPATH='' cd -- "$(dirname -- "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
build="${BS_BUILD_DIR:-build}"
split_words "${BS_CMAKE_FLAGS:-}" || exit 2
flags=("${words[@]}")
jobs=$(job_count) || exit 2
log="$build/test.log"
failed() {  # failed WHAT...: shows the log's end, says what failed and stops
  tail -n 60 "$log" >&2
  echo "failed: $*; the whole log is in $log" >&2
  exit 1
}
step() {  # step TITLE COMMAND...: runs the command into the log
  echo "== $1" >&2
  shift
  "$@" >>"$log" 2>&1 || failed "$@"
}
# The setup's output waits outside the directory, so that a setup that stops before CMake runs (it says
# why in one line of its own) leaves the directory as it was.
setup_log=$(mktemp)
trap 'rm -f "$setup_log"' EXIT
status=0
./scripts/setup.sh "$build" "${flags[@]}" >"$setup_log" || status=$?
[ "$status" = 0 ] || [ -s "$setup_log" ] || exit "$status"
mkdir -p "$build"
cp "$setup_log" "$log"
[ "$status" = 0 ] || failed "setting up $build/"
tests=$(cache_value "$build" BS_TESTS)
case ${tests^^} in
  0 | OFF | NO | FALSE | N | IGNORE | NOTFOUND | *-NOTFOUND)
    echo "no tests to run: $build/ is configured with BS_TESTS=$tests (BS_CMAKE_FLAGS=-DBS_TESTS=ON turns them on)" >&2
    exit 1
    ;;
esac
config=$(build_config "$build")
config_build=() config_test=()
if [ -n "$config" ]; then
  config_build=(--config "$config") config_test=(-C "$config")
fi
step "building${config:+ $config} ($jobs jobs)" cmake --build "$build" -j "$jobs" "${config_build[@]}"
echo "== testing ($jobs jobs)" >&2
if ctest --test-dir "$build" "${config_test[@]}" -j "$jobs" --timeout 300 >>"$log" 2>&1; then
  if ! grep -E '^[0-9]+% tests passed|^Total Test time' "$log"; then
    echo "no tests ran: CTest found none in $build/; the whole log is in $log" >&2
    exit 1
  fi
  echo "the whole log is in $log"
  exit 0
fi
# The failed tests once more, alone and in full, then the summary.
ctest --test-dir "$build" "${config_test[@]}" --rerun-failed --output-on-failure --timeout 300 >"$log.failed" 2>&1 || true
awk '/% tests passed/ {exit} !/^ *Start |^Internal ctest|^Test project/' "$log.failed"
sed -n '/% tests passed/,$p' "$log" | grep -v -e '^Total Test time' -e '^Errors while' -e '^Output from' -e '^Use "--rerun' || true
echo "the whole log is in $log; the failed tests' output in $log.failed"
exit 1
