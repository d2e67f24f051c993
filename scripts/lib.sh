# shellcheck shell=bash disable=SC1003
# What the scripts share: reading a build directory's CMake cache, the configuration a multi-config
# directory builds, the number of jobs, and splitting BS_CMAKE_FLAGS into words. Sourced, not run.

# cache_value DIR NAME: the value of NAME in DIR's CMakeCache.txt (nothing when it is not there).
cache_value() {
  [ -f "$1/CMakeCache.txt" ] || return 0
  sed -n "s/^$2:[^=]*=//p" "$1/CMakeCache.txt" | head -n 1
}

# build_config DIR: the configuration a directory of a multi-config generator (Ninja Multi-Config, Xcode,
# Visual Studio) builds when none is named: its CMAKE_DEFAULT_BUILD_TYPE, else the first of its
# CMAKE_CONFIGURATION_TYPES, as CMake's own `cmake --build` picks it. Nothing for any other directory,
# whose one configuration is its build type.
build_config() {
  local types default
  case $(cache_value "$1" CMAKE_GENERATOR) in
    *Multi-Config | Xcode | Visual\ Studio*) ;;
    *) return 0 ;;
  esac
  default=$(cache_value "$1" CMAKE_DEFAULT_BUILD_TYPE)
  types=$(cache_value "$1" CMAKE_CONFIGURATION_TYPES)
  [ -n "$default" ] || default=${types%%;*}
  printf '%s\n' "${default:-Debug}"
}

# job_count: how many jobs the scripts build (and test.sh tests) on: CMAKE_BUILD_PARALLEL_LEVEL when it
# is set, as `cmake --build` reads it (empty counts as unset), else the machine's cores. A value CMake
# would refuse is refused as one line on standard error (status 2).
job_count() {
  local n=${CMAKE_BUILD_PARALLEL_LEVEL:-}
  if [ -z "$n" ]; then
    nproc
  elif [[ $n =~ ^[0-9]+$ && $n =~ [1-9] ]]; then
    printf '%s\n' "$n"
  else
    echo "CMAKE_BUILD_PARALLEL_LEVEL: '$n' is not a number of jobs (a whole number from 1)" >&2
    return 2
  fi
}

# runner_path DIR: where DIR's build puts the runner (in a multi-config directory, under the configuration
# it builds).
runner_path() {
  local config
  config=$(build_config "$1")
  printf '%s\n' "$1${config:+/$config}/battlescript"
}

# split_words TEXT: sets the array `words` to TEXT's words, read as a shell reads its quoting: blanks
# separate words; inside '...' every character stands for itself; inside "..." too, except that \ before
# " \ $ or ` stands for that character; elsewhere \ makes the next character stand for itself. Nothing is
# expanded, substituted or run: $NAME, $(...), backticks, ; and | are text like any other. A quote that is
# never closed is refused as one line on standard error (status 2).
split_words() {
  local text=$1 word="" started=0 i=0 n=${#1} c d rest start
  words=()
  while [ "$i" -lt "$n" ]; do
    c=${text:i:1}
    case $c in
      ' ' | $'\t' | $'\n')
        if [ "$started" = 1 ]; then
          words+=("$word")
          word="" started=0
        fi
        ;;
      "'")
        rest=${text:i+1}
        if [[ $rest != *"'"* ]]; then
          echo "BS_CMAKE_FLAGS: the ' at character $((i + 1)) is never closed" >&2
          return 2
        fi
        rest=${rest%%"'"*}
        word+=$rest started=1 i=$((i + ${#rest} + 1))
        ;;
      '"')
        started=1 start=$i i=$((i + 1))
        while [ "$i" -lt "$n" ]; do
          c=${text:i:1}
          [ "$c" != '"' ] || break
          d=${text:i+1:1}
          if [ "$c" = '\' ] && [[ $d == [\"\\\$\`] ]]; then
            word+=$d i=$((i + 2))
          elif [ "$c" = '\' ] && [ "$d" = $'\n' ]; then
            i=$((i + 2))
          else
            word+=$c i=$((i + 1))
          fi
        done
        if [ "$i" -ge "$n" ]; then
          echo "BS_CMAKE_FLAGS: the \" at character $((start + 1)) is never closed" >&2
          return 2
        fi
        ;;
      '\')
        started=1 i=$((i + 1))
        d=${text:i:1}
        case $d in
          '') word+='\' ;;  # a backslash that ends the text stands for itself
          $'\n') ;;         # a backslash before a line break joins the lines
          *) word+=$d ;;
        esac
        ;;
      *) word+=$c started=1 ;;
    esac
    i=$((i + 1))
  done
  if [ "$started" = 1 ]; then words+=("$word"); fi
}
