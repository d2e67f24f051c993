#!/usr/bin/env bash
# Installs what the build needs where it is missing and, given a build directory, makes it ready to build:
#   scripts/setup.sh [--with-clang] [BUILD_DIR [CMAKE_OPTION...]]
# A tool that works (cmake, ninja, a C++ compiler: $CXX, else c++, g++ or clang++) is used however it was
# installed; a library is there when dpkg lists its package. --with-clang needs g++ and Clang with its
# runtimes (the sanitizers', libFuzzer) as well. What is missing is installed with apt-get, through sudo
# when not root; where nothing can be installed, one line names what is missing and the command that
# installs it, and the status is 1. While another apt-get or dpkg holds the package lock (an unattended
# upgrade at boot, a second install), it waits for the lock, saying so in one line, for up to 5 minutes,
# and only then fails as apt-get did.
# A directory without a CMakeCache.txt is configured with the options, with Ninja unless they name a
# generator (-G). One that has a cache is used as it was configured, with its own generator and options;
# options given are applied to it on top. One whose configure never finished (a cache without the build
# files of its generator) is configured again, with its own generator. An option that would make CMake
# delete the cache (another compiler) is refused as one line (status 2), and the directory is left as it
# was. What it does is said on standard error; CMake's own output goes to standard output.
set -euo pipefail
root=$(CDPATH='' cd -- "$(dirname -- "$0")/.." && pwd)
# shellcheck source=scripts/lib.sh
. "$root/scripts/lib.sh"
with_clang=0
if [ "${1:-}" = --with-clang ]; then
  with_clang=1
  shift
fi

works() { "$@" --version >/dev/null 2>&1; }
listed() { dpkg -s "$1" >/dev/null 2>&1; }
compiler_works() {
  local cxx
  if [ -n "${CXX:-}" ]; then
    read -ra cxx <<<"$CXX"
    works "${cxx[@]}"
  else
    works c++ || works g++ || works clang++
  fi
}
need=()
works cmake || need+=(cmake)
works ninja || need+=(ninja-build)
if [ "$with_clang" = 1 ]; then
  works g++ || need+=(g++)
  works clang++ || need+=(clang)
  listed libclang-rt-dev || need+=(libclang-rt-dev)
else
  compiler_works || need+=(g++)
fi
for pkg in libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev; do
  listed "$pkg" || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
  # sudo's env_reset drops a variable set before it, so the frontend is set on apt-get's side of sudo;
  # so is the C locale, in which apt-get says that another process holds its lock in words known here.
  if [ "$(id -u)" -eq 0 ]; then
    as_root=(env DEBIAN_FRONTEND=noninteractive LC_ALL=C)
  elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo env DEBIAN_FRONTEND=noninteractive LC_ALL=C)
  else
    as_root=()
  fi
  if [ ${#as_root[@]} -eq 0 ] || ! command -v apt-get >/dev/null 2>&1; then
    why="not root and no sudo"
    [ ${#as_root[@]} -eq 0 ] || why="no apt-get"
    echo "missing ${need[*]}, which cannot be installed here ($why); as root, run: apt-get install ${need[*]}" >&2
    exit 1
  fi
  # apt_get ARG...: apt-get as root, again every 5 s while it fails because another process holds a lock
  # it takes (dpkg's, or that of its lists or its downloads), for up to 5 minutes. apt's own
  # DPkg::Lock::Timeout covers dpkg's locks alone, not `update`'s lock of its lists, and says nothing
  # while it waits. What apt-get says on standard error is passed on once it is done.
  apt_get() {
    local waited=0 status err
    while :; do
      status=0
      { err=$("${as_root[@]}" apt-get "$@" 2>&1 >&3 3>&-) || status=$?; } 3>&1
      if [ "$status" = 0 ] || [ "$waited" -ge 300 ] || ! grep -q '^E: Could not get lock ' <<<"$err"; then
        [ -z "$err" ] || printf '%s\n' "$err" >&2
        return "$status"
      fi
      [ "$waited" -gt 0 ] ||
        echo "== waiting for the package lock, which another apt-get or dpkg holds (up to 5 minutes)" >&2
      sleep 5
      waited=$((waited + 5))
    done
  }
  echo "== installing ${need[*]} (apt-get)" >&2
  apt_get update -qq
  apt_get install -y -qq "${need[@]}" >/dev/null
fi
[ $# -gt 0 ] || exit 0
build=$1
shift

# generated DIR GENERATOR: DIR holds the build files GENERATOR writes once a configure has finished.
generated() {
  case $2 in
    *Ninja*) [ -f "$1/build.ninja" ] ;;
    *Makefiles) [ -f "$1/Makefile" ] ;;
    *) true ;;  # another generator's files are not known here: the cache is trusted
  esac
}
# keeps_cache OPTION...: refuses an option that names another compiler than the one $build was configured
# with: CMake would answer it by deleting the cache and starting again without the build type and options.
keeps_cache() {
  local def name value cached
  while [ $# -gt 0 ]; do
    case $1 in
      -D)
        def=${2:-}
        [ $# -lt 2 ] || shift
        ;;
      -D*) def=${1#-D} ;;
      *) def="" ;;
    esac
    shift
    name=${def%%=*}
    name=${name%%:*}
    value=${def#*=}
    [[ $def == *=* && $name == CMAKE_*_COMPILER ]] || continue
    cached=$(cache_value "$build" "$name")
    [[ -n $cached && $cached != *-NOTFOUND ]] || continue
    if [ "$(full_path "$value")" != "$(full_path "$cached")" ]; then
      echo "refused: $build/ is configured with $name=$cached; -D$def would make CMake delete its" \
        "cache and start again without its build type and options: use a new BS_BUILD_DIR for it" >&2
      exit 2
    fi
  done
}
# full_path PROGRAM: PROGRAM as CMake compares compilers, found on PATH when it names no directory.
full_path() {
  case $1 in
    */*) printf '%s\n' "$1" ;;
    *) command -v -- "$1" || printf '%s\n' "$1" ;;
  esac
}
names_generator() {
  local arg
  for arg in "$@"; do
    [[ $arg != -G* ]] || return 0
  done
  return 1
}

generator=$(cache_value "$build" CMAKE_GENERATOR)
if [ -n "$generator" ]; then
  keeps_cache "$@"
  if ! generated "$build" "$generator"; then
    echo "== configuring $build/ again ($generator): its last configure did not finish" >&2
    cmake -S "$root" -B "$build" "$@" 2>&1
  elif [ $# -eq 0 ]; then
    echo "== using $build/ as configured ($generator)" >&2
  else
    echo "== using $build/ as configured ($generator), with $*" >&2
    cmake -S "$root" -B "$build" "$@" 2>&1
  fi
else
  echo "== configuring $build/" >&2
  ninja=(-G Ninja)
  if names_generator "$@"; then ninja=(); fi
  if ! cmake -S "$root" -B "$build" "${ninja[@]}" "$@" 2>&1; then
    # A failed configure leaves its cache behind; without it the next run configures afresh, without the
    # options of this one.
    rm -f "$build/CMakeCache.txt"
    exit 1
  fi
fi
