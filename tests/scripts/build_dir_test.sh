#!/usr/bin/env bash
# scripts/test.sh and scripts/run.sh configure a build directory only when it has no CMakeCache.txt, or
# when its configure never finished, and otherwise build it with the generator (and, multi-config, the
# configuration) it was configured with: CMake refuses -G Ninja for a directory made by its default
# generator. BS_CMAKE_FLAGS is split as a shell quotes it, never run; an option that would make CMake
# delete a configured directory's cache is refused. Both build (and test.sh tests) on as many jobs as
# CMAKE_BUILD_PARALLEL_LEVEL says, else on the machine's cores; test.sh says why when there is no test to
# run. scripts/setup.sh installs only what is missing.
# cmake, ctest, the runner, dpkg, id, sudo and apt-get are stubs here, so nothing is built and nothing is
# installed; the stubs record how they were called.
#   build_dir_test.sh SOURCE_DIR
set -euo pipefail
src=$(cd "$1" && pwd -P)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin" "$tmp/sudo" "$tmp/broken"
export CALLS="$tmp/calls"
cat >"$tmp/bin/cmake" <<'EOF'
#!/usr/bin/env bash
[ "$1" != --version ] || exit 0
args=("$@")
[ "$1" = -S ] && args[1]=$(cd "$2" && pwd -P)  # the source directory however it is spelt
echo "cmake ${args[*]}" >>"$CALLS"
[ "$1" = -S ] || exit 0
# A configure's options, one a line, so that each word's bounds show.
printf '%s\n' "${args[@]:4}" >"$CALLS.options"
# A configure that is told to fail leaves its cache behind, as CMake's does.
if [ -n "${FAIL_CONFIGURE:-}" ]; then
  echo "CMake Error: the stub's configure failed"
  : >"$4/CMakeCache.txt"
  exit 1
fi
# One that finishes keeps its -DNAME=VALUE options in the cache.
for option in "${args[@]:4}"; do
  case $option in
    -D*=*)
      def=${option#-D}
      name=${def%%=*}
      printf '%s:UNINITIALIZED=%s\n' "${name%%:*}" "${def#*=}" >>"$4/CMakeCache.txt"
      ;;
  esac
done
EOF
# CTest in a directory that registers no test says so, and its status is 0 all the same.
cat >"$tmp/bin/ctest" <<'EOF'
#!/bin/sh
echo "ctest $*" >>"$CALLS"
if [ -n "${NO_TESTS:-}" ]; then
  echo "No tests were found!!!"
else
  echo "100% tests passed, 0 tests failed out of 0"
fi
EOF
# dpkg lists every package but those DPKG_MISSING names (all: none).
cat >"$tmp/bin/dpkg" <<'EOF'
#!/bin/sh
case " ${DPKG_MISSING:-} " in *" all "* | *" $2 "*) exit 1 ;; esac
EOF
cat >"$tmp/bin/id" <<EOF
#!/bin/sh
[ "\$1" = -u ] && [ -n "\${ID_U:-}" ] && exec echo "\$ID_U"
exec $(command -v id) "\$@"
EOF
# sudo resets the environment, as its default env_reset does; apt-get shows the frontend and the locale
# it was given. While $tmp/locked holds a count above 0, apt-get counts it down and fails as it does when
# another process holds the package lock; with $tmp/apt_error, it fails with that text.
cat >"$tmp/sudo/sudo" <<EOF
#!/bin/sh
echo "sudo \$*" >>"$CALLS"
exec env -i PATH="\$PATH" "\$@"
EOF
cat >"$tmp/bin/apt-get" <<EOF
#!/bin/sh
echo "apt-get \$* [DEBIAN_FRONTEND=\${DEBIAN_FRONTEND:-} LC_ALL=\${LC_ALL:-}]" >>"$CALLS"
if [ "\$(cat "$tmp/locked" 2>/dev/null || echo 0)" -gt 0 ]; then
  echo \$((\$(cat "$tmp/locked") - 1)) >"$tmp/locked"
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
  echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?" >&2
  exit 100
fi
if [ -f "$tmp/apt_error" ]; then
  cat "$tmp/apt_error" >&2
  exit 100
fi
EOF
# sleep returns at once, noting how long it was asked to sleep.
cat >"$tmp/bin/sleep" <<EOF
#!/bin/sh
echo "sleep \$*" >>"$CALLS"
EOF
# The compiler a configured directory was made with.
printf '#!/bin/sh\n' >"$tmp/bin/cxx-a"
printf '#!/bin/sh\nexit 1\n' >"$tmp/broken/ninja"
chmod +x "$tmp/bin/"* "$tmp/sudo/"* "$tmp/broken/"*
# Without sudo: the commands on PATH but sudo, wherever this runs.
mkdir "$tmp/nosudo"
IFS=: read -ra path_dirs <<<"$PATH"
for d in "${path_dirs[@]}"; do
  for f in "$d"/*; do
    name=${f##*/}
    [ "$name" = sudo ] || [ -e "$tmp/nosudo/$name" ] || ln -s "$f" "$tmp/nosudo/$name" 2>/dev/null || true
  done
done
system_path=$PATH
export PATH="$tmp/bin:$tmp/sudo:$system_path"
# The suite may itself run under test.sh with options of its own (CI's -DBS_WERROR=ON): each case sets
# what it means to pass.
unset BS_CMAKE_FLAGS BS_BUILD_DIR CXX CMAKE_BUILD_PARALLEL_LEVEL
jobs=$(nproc)
fails=0
n=0

# play SCRIPT GENERATOR [ARG...]: runs scripts/SCRIPT with ARG... on a new build directory, $dir, whose
# CMakeCache.txt names GENERATOR and whose build files that generator writes are there (GENERATOR
# ", unfinished": a cache alone; none: no cache). CACHE adds lines to the cache; BS_CMAKE_FLAGS is passed
# on as it is set. The directory's runner, in its folder RUNNER_IN, prints its arguments, one a line.
play() {
  local script=$1 generator=$2
  shift 2
  n=$((n + 1))
  dir="$tmp/build$n"
  mkdir -p "$dir/${RUNNER_IN:-.}"
  printf '#!/bin/sh\nprintf "%%s\\n" "$@"\n' >"$dir/${RUNNER_IN:-.}/battlescript"
  chmod +x "$dir/${RUNNER_IN:-.}/battlescript"
  if [ "$generator" != none ]; then
    printf 'CMAKE_GENERATOR:INTERNAL=%s\n%s' "${generator%, unfinished}" "${CACHE:+$CACHE$'\n'}" \
      >"$dir/CMakeCache.txt"
    case $generator in
      *unfinished) ;;
      *Ninja*) : >"$dir/build.ninja" ;;
      *) : >"$dir/Makefile" ;;
    esac
  fi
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
expect "test.sh on a configured directory" "$(cat "$CALLS")" "cmake --build $dir -j $jobs
ctest --test-dir $dir -j $jobs --timeout 300"
expect "test.sh's note" "$(said "== using $dir/ as configured (Unix Makefiles)")" \
  "== using $dir/ as configured (Unix Makefiles)"
BS_CMAKE_FLAGS="-DBS_WERROR=ON -DBS_BENCH=OFF" play test.sh "Unix Makefiles"
expect "test.sh's options on a configured directory" "$(cat "$CALLS")" \
  "cmake -S $src -B $dir -DBS_WERROR=ON -DBS_BENCH=OFF
cmake --build $dir -j $jobs
ctest --test-dir $dir -j $jobs --timeout 300"
BS_CMAKE_FLAGS="-DBS_WERROR=ON" play test.sh none
expect "test.sh on a new directory" "$(cat "$CALLS")" "cmake -S $src -B $dir -G Ninja -DBS_WERROR=ON
cmake --build $dir -j $jobs
ctest --test-dir $dir -j $jobs --timeout 300"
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

# CMAKE_BUILD_PARALLEL_LEVEL caps the jobs of both, the build's and CTest's, as it caps `cmake --build`;
# a value CMake would refuse is refused before anything runs.
cap=$((jobs > 1 ? jobs - 1 : 2))
CMAKE_BUILD_PARALLEL_LEVEL=$cap play test.sh "Unix Makefiles"
expect "test.sh's jobs under CMAKE_BUILD_PARALLEL_LEVEL" "$(cat "$CALLS")" "cmake --build $dir -j $cap
ctest --test-dir $dir -j $cap --timeout 300"
expect "test.sh's note on them" "$(said "== testing ($cap jobs)")" "== testing ($cap jobs)"
CMAKE_BUILD_PARALLEL_LEVEL=$cap play run.sh none
expect "run.sh's jobs under CMAKE_BUILD_PARALLEL_LEVEL" "$(cat "$CALLS")" "cmake -S $src -B $dir -G Ninja
cmake --build $dir -j $cap --target battlescript"
for script in test.sh run.sh; do
  for level in 0 eight -4; do
    CMAKE_BUILD_PARALLEL_LEVEL=$level play "$script" "Unix Makefiles"
    expect "$script's status with CMAKE_BUILD_PARALLEL_LEVEL=$level" "$status" 2
    expect "$script's refusal of it" "$(cat "$tmp/err")" \
      "CMAKE_BUILD_PARALLEL_LEVEL: '$level' is not a number of jobs (a whole number from 1)"
    expect "$script's calls with it" "$(cat "$CALLS")" ""
  done
done

# test.sh on a directory without tests fails with one line that says why: one configured with BS_TESTS
# off, by the options or already, is not even built; where CTest finds none all the same, it says so. A
# row: the generator, BS_CMAKE_FLAGS, the cache's line, the value named.
while IFS='|' read -r generator flags cache value; do
  BS_CMAKE_FLAGS=$flags CACHE=$cache play test.sh "$generator"
  expect "test.sh's status with BS_TESTS=$value" "$status" 1
  expect "test.sh's line with BS_TESTS=$value" "$(grep -v '^== ' "$tmp/err")" \
    "no tests to run: $dir/ is configured with BS_TESTS=$value (BS_CMAKE_FLAGS=-DBS_TESTS=ON turns them on)"
  expect "test.sh's build with BS_TESTS=$value" "$(grep -e --build -e ^ctest "$CALLS")" ""
done <<'EOF'
none|-DBS_TESTS=OFF||OFF
Ninja|-DBS_TESTS=0||0
Ninja||BS_TESTS:BOOL=false|false
EOF
NO_TESTS=1 play test.sh Ninja
expect "test.sh's status where CTest finds no test" "$status" 1
expect "test.sh's line where CTest finds no test" "$(grep -v '^== ' "$tmp/err")" \
  "no tests ran: CTest found none in $dir/; the whole log is in $dir/test.log"

# A failed configure shows CMake's complaint and leaves no cache, so the next run configures again.
FAIL_CONFIGURE=1 play run.sh none
expect "run.sh's status after a failed configure" "$status" 1
expect "run.sh's complaint" "$(said "CMake Error: the stub's configure failed")" \
  "CMake Error: the stub's configure failed"
expect "the cache after a failed configure" "$(ls "$dir")" battlescript

# A directory whose configure never finished (CMake's own left its cache, not its build files) is
# configured again with its own generator and options, then built.
for script in test.sh run.sh; do
  target=""
  [ "$script" = test.sh ] || target=" --target battlescript"
  for generator in "Unix Makefiles" Ninja; do
    play "$script" "$generator, unfinished"
    expect "$script on an unfinished $generator directory" "$(head -n 2 "$CALLS")" "cmake -S $src -B $dir
cmake --build $dir -j $jobs$target"
    expect "$script's note on it" "$(said "== configuring $dir/ again ($generator): its last configure did not finish")" \
      "== configuring $dir/ again ($generator): its last configure did not finish"
  done
done

# A multi-config directory builds, runs and tests the configuration it defaults to: its
# CMAKE_DEFAULT_BUILD_TYPE, else the first of its configurations. A row: the script, the cache's lines
# (joined by commas), the configuration.
while IFS='|' read -r script cache config; do
  CACHE=${cache//,/$'\n'} RUNNER_IN=$config play "$script" "Ninja Multi-Config"
  case $script in
    run.sh)
      want="cmake --build $dir -j $jobs --config $config --target battlescript"
      expect "run.sh's runner in a multi-config directory ($cache)" "$(cat "$tmp/out")" "run
AdventureElithen1"
      expect "run.sh's note" "$(said "== building $dir/$config/battlescript")" "== building $dir/$config/battlescript"
      ;;
    test.sh)
      want="cmake --build $dir -j $jobs --config $config
ctest --test-dir $dir -C $config -j $jobs --timeout 300"
      ;;
  esac
  expect "$script in a multi-config directory ($cache)" "$(cat "$CALLS")" "$want"
done <<'EOF'
run.sh|CMAKE_CONFIGURATION_TYPES:STRING=Release;Debug|Release
run.sh|CMAKE_CONFIGURATION_TYPES:STRING=Debug;Release,CMAKE_DEFAULT_BUILD_TYPE:STRING=RelWithDebInfo|RelWithDebInfo
test.sh|CMAKE_CONFIGURATION_TYPES:STRING=Debug;Release|Debug
EOF

# BS_CMAKE_FLAGS is split as a shell quotes it, and never run: a command substitution, backticks and ;
# in it are text. A -G in it names a new directory's generator.
touch "$tmp/untouched"
BS_CMAKE_FLAGS="-G 'Unix Makefiles' -DCMAKE_CXX_FLAGS='-O2 -g' -DA=\"x \\\"y\\\" \$(rm $tmp/untouched)\" \
-DB=\`rm\\ $tmp/untouched\`\\;rm\\ $tmp/untouched -DC=1;rm $tmp/untouched" play test.sh none
expect "test.sh's quoted options" "$(cat "$CALLS.options")" "-G
Unix Makefiles
-DCMAKE_CXX_FLAGS=-O2 -g
-DA=x \"y\" \$(rm $tmp/untouched)
-DB=\`rm $tmp/untouched\`;rm $tmp/untouched
-DC=1;rm
$tmp/untouched"
expect "what the options ran" "$(ls "$tmp/untouched" 2>&1)" "$tmp/untouched"
for flags in "-DA='x" "-DA=\"x\\\"" "-DA=x \"y"; do
  BS_CMAKE_FLAGS=$flags play test.sh none
  expect "test.sh's status with an unclosed quote: $flags" "$status" 2
  expect "test.sh's refusal of it, one line" "$(grep -c . "$tmp/err") $(grep -c 'is never closed' "$tmp/err")" "1 1"
  expect "test.sh's calls with it" "$(cat "$CALLS")" ""
done

# An option that names another compiler than a configured directory's would make CMake delete its cache:
# refused as one line, and the directory is left as it was. The same compiler, however it is spelt,
# is applied.
while IFS='|' read -r flags want; do
  CACHE="CMAKE_CXX_COMPILER:FILEPATH=$tmp/bin/cxx-a" BS_CMAKE_FLAGS=$flags play test.sh Ninja
  before=$(ls -l --time-style=full-iso "$dir"; cat "$dir/CMakeCache.txt")
  case $want in
    refused)
      expect "test.sh's status with $flags" "$status" 2
      expect "test.sh's refusal of $flags" "$(cat "$tmp/err")" \
        "refused: $dir/ is configured with CMAKE_CXX_COMPILER=$tmp/bin/cxx-a; ${flags/#-D /-D} would make CMake delete its cache and start again without its build type and options: use a new BS_BUILD_DIR for it"
      expect "test.sh's calls with $flags" "$(cat "$CALLS")" ""
      expect "the directory after $flags" "$(ls -l --time-style=full-iso "$dir"; cat "$dir/CMakeCache.txt")" "$before"
      ;;
    applied)
      expect "test.sh's status with $flags" "$status" 0
      expect "test.sh's calls with $flags" "$(head -n 1 "$CALLS")" "cmake -S $src -B $dir $flags"
      ;;
  esac
done <<EOF
-DCMAKE_CXX_COMPILER=clang++|refused
-D CMAKE_CXX_COMPILER:FILEPATH=/usr/bin/clang++|refused
-DCMAKE_CXX_COMPILER=cxx-a -DBS_BENCH=OFF|applied
-DCMAKE_CXX_COMPILER:FILEPATH=$tmp/bin/cxx-a|applied
-DCMAKE_C_COMPILER=clang|applied
EOF

# setup.sh installs what is missing and only that: a tool that works counts, whether dpkg lists it or
# not; apt-get is given its frontend through sudo; where nothing can be installed, one line says what is
# missing and how to install it. A row: the setting, the calls (joined by "; "), the status.
libs="libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev"
as_root="env DEBIAN_FRONTEND=noninteractive LC_ALL=C apt-get"
apt="[DEBIAN_FRONTEND=noninteractive LC_ALL=C]"
while IFS='|' read -r setting want want_status; do
  : >"$CALLS"
  read -ra vars <<<"$setting"
  path="$tmp/bin:$tmp/sudo:$system_path"
  case " $setting " in *" NO_SUDO=1 "*) path="$tmp/bin:$tmp/nosudo" ;; esac
  case " $setting " in *" BROKEN_NINJA=1 "*) path="$tmp/broken:$path" ;; esac
  status=0
  env PATH="$path" "${vars[@]}" "$src/scripts/setup.sh" >/dev/null 2>"$tmp/err" || status=$?
  got=$(sed -e ':a' -e 'N;$!ba' -e 's/\n/; /g' "$CALLS")
  expect "setup.sh's installs with $setting" "$got" "$want"
  expect "setup.sh's status with $setting" "$status" "$want_status"
done <<EOF
DPKG_MISSING=all|apt-get update -qq $apt; apt-get install -y -qq $libs $apt|0
BROKEN_NINJA=1|apt-get update -qq $apt; apt-get install -y -qq ninja-build $apt|0
CXX=$tmp/broken/ninja DPKG_MISSING=libcli11-dev|apt-get update -qq $apt; apt-get install -y -qq g++ libcli11-dev $apt|0
ID_U=1000 DPKG_MISSING=libgtest-dev|sudo $as_root update -qq; apt-get update -qq $apt; sudo $as_root install -y -qq libgtest-dev; apt-get install -y -qq libgtest-dev $apt|0
ID_U=1000 NO_SUDO=1 DPKG_MISSING=libgtest-dev||1
ID_U=1000 NO_SUDO=1||0
EOF
expect "setup.sh's line where nothing can be installed" "$(env PATH="$tmp/bin:$tmp/nosudo" ID_U=1000 \
  DPKG_MISSING="libgtest-dev libgmock-dev" "$src/scripts/setup.sh" 2>&1)" \
  "missing libgtest-dev libgmock-dev, which cannot be installed here (not root and no sudo); as root, run: apt-get install libgtest-dev libgmock-dev"

# While another process holds the package lock, setup.sh's apt-get is tried again every 5 s, which it
# says once, for up to 5 minutes; then, or at once on any other failure, setup.sh fails as apt-get did,
# with its words and its status. A row: the calls apt-get fails for the lock, its words when it fails
# otherwise, the calls (apt-get's command or sleep), setup.sh's status and its words ("; " between lines).
installing="== installing libcli11-dev (apt-get)"
waiting="== waiting for the package lock, which another apt-get or dpkg holds (up to 5 minutes)"
lock="E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)
E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?"
refused="E: Could not open lock file /var/lib/dpkg/lock-frontend - open (13: Permission denied)"
# lock_case LOCKED ERROR: setup.sh with libcli11-dev missing; the calls are left in $calls, one word each.
lock_case() {
  : >"$CALLS"
  echo "$1" >"$tmp/locked"
  rm -f "$tmp/apt_error"
  [ -z "$2" ] || echo "$2" >"$tmp/apt_error"
  status=0
  DPKG_MISSING=libcli11-dev "$src/scripts/setup.sh" >/dev/null 2>"$tmp/err" || status=$?
  calls=$(sed -e 's/^apt-get \([a-z]*\) .*/\1/' -e 's/^sleep 5$/sleep/' "$CALLS" | paste -sd ' ')
}
while IFS='|' read -r locked error want want_status want_err; do
  lock_case "$locked" "$error"
  expect "setup.sh's calls with the lock held for $locked tries${error:+, then $error}" "$calls" "$want"
  expect "setup.sh's status with it" "$status" "$want_status"
  expect "setup.sh's words with it" "$(paste -sd ';' "$tmp/err" | sed 's/;/; /g')" "$want_err"
done <<EOF
1||update sleep update install|0|$installing; $waiting
3||update sleep update sleep update sleep update install|0|$installing; $waiting
0|$refused|update|100|$installing; $refused
EOF
# Held for good: 60 waits of 5 s, then apt-get's own words of its last try, and its status.
lock_case 1000 ""
expect "setup.sh's calls with the lock held for good" \
  "$(grep -c '^update$' <<<"${calls// /$'\n'}") $(grep -c '^sleep$' <<<"${calls// /$'\n'}") ${calls: -6}" \
  "61 60 update"
expect "setup.sh's status with it" "$status" 100
expect "setup.sh's words with it" "$(cat "$tmp/err")" "$installing
$waiting
$lock"
exit "$fails"
