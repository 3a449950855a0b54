#!/usr/bin/env bash
# Builds 1005SPJ.cpp the way judges do, with every compiler here, in every
# language standard, at every optimisation level, static and dynamic, with
# warnings as errors, and checks each binary's verdicts on the shipped
# examples (cross builds run under their emulator). Also checks that the
# settings which would change verdicts are refused with their message.
# Usage: portability/compiler-matrix.sh [OUTDIR]   (default build-matrix)
# Binaries are left in OUTDIR as <compiler>_<standard>_<level>_<linking>[.exe].
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/portability/targets.sh"
out=${1:-build-matrix}
mkdir -p "$out"
out=$(cd "$out" && pwd)
cd "$root"

standards=(c++98 gnu++98 c++03 gnu++03 c++11 gnu++11 c++14 gnu++14 c++17 gnu++17 c++20 gnu++20 c++23 gnu++23)
levels=(-O0 -O1 -O2 -O3 -Os)

# The standard's name as this compiler knows it (clang 14 calls C++23 c++2b).
spelling() {
  if "$1" -std="$2" -x c++ -fsyntax-only /dev/null 2>/dev/null; then
    echo "$2"
  else
    echo "${2/23/2b}"
  fi
}

# One cell: build, then both examples must give their verdict.
cell() {
  local compiler=$1 std=$2 level=$3 linking=$4 spelled=$5
  local bin
  bin=$(target_binary "$out" "$compiler" "$std" "${level#-}" "$linking")
  local warnings=(-Wall -Wextra -Wpedantic -Werror) link=()
  [[ $linking == static ]] && link=(-static)
  # shellcheck disable=SC2046 # the flags' words are meant to split
  if ! "$(target_compiler "$compiler")" $(target_flags "$compiler") -std="$spelled" \
    "$level" "${link[@]}" "${warnings[@]}" -o "$bin" 1005SPJ.cpp >"$bin.log" 2>&1; then
    echo "FAIL $compiler $std $level $linking: does not build cleanly: $(head -c 300 "$bin.log" | tr "\n" " ")"
    return 0
  fi
  local eol
  eol=$(target_line_end "$compiler")
  # shellcheck disable=SC2046
  if [[ $($(target_launcher "$compiler") "$bin" <examples/accepted.txt) != "AC$eol" ||
    $($(target_launcher "$compiler") "$bin" <examples/rejected.txt) != "WA$eol" ]]; then
    echo "FAIL $compiler $std $level $linking: wrong verdict on the examples"
    return 0
  fi
  echo "ok $compiler $std $level $linking"
}

cells() {
  local compiler std spelled level linking
  for compiler in "${native_compilers[@]}" "${cross_targets[@]}"; do
    for std in "${standards[@]}"; do
      spelled=$(spelling "$(target_compiler "$compiler")" "$std")
      for level in "${levels[@]}"; do
        for linking in static dynamic; do
          # Cross builds are static: the emulators run them without a sysroot.
          [[ $linking == dynamic && " ${cross_targets[*]} " == *" $compiler "* ]] && continue
          echo "$compiler $std $level $linking $spelled"
        done
      done
    done
  done
}

target_setup
export -f cell target_binary target_compiler target_flags target_launcher target_line_end
export out wine_bin
cells | xargs -P "$(nproc)" -L 1 bash -c 'cell "$@"' _ >"$out/results.txt"

# Settings that change verdicts must stop the build with the reason.
refused() {
  local what=$1 expected=$2
  shift 2
  if "$@" -o "$out/refused" 1005SPJ.cpp >"$out/refused.log" 2>&1; then
    echo "FAIL refusal: $what builds"
  elif ! grep -qF "$expected" "$out/refused.log"; then
    echo "FAIL refusal: $what fails without saying why: $(head -c 300 "$out/refused.log" | tr "\n" " ")"
  else
    echo "ok refusal: $what: $expected"
  fi
}
{
  x87="double arithmetic is not evaluated as binary64"
  fast="fast or finite-only math changes verdicts"
  refused "i686 x87 math" "$x87" i686-linux-gnu-g++ -O2
  refused "i686 x87 math, C++98" "$x87" i686-linux-gnu-g++ -std=c++98 -O2
  refused "i686 -mfpmath=387 despite -msse2" "$x87" i686-linux-gnu-g++ -msse2 -mfpmath=387 -O2
  for compiler in g++ clang++; do
    refused "$compiler -ffast-math" "$fast" "$compiler" -O2 -ffast-math
    refused "$compiler -Ofast, C++98" "$fast" "$compiler" -std=c++98 -Ofast
    refused "$compiler -ffinite-math-only" "$fast" "$compiler" -O2 -ffinite-math-only
  done
} >>"$out/results.txt"

# One line per compiler and standard.
awk '{ key = $2 " " $3; if (!(key in seen)) { order[++n] = key; seen[key] = 1 }
       cells[key]++; if ($1 == "ok") good[key]++ }
     $1 == "FAIL" { print }
     END { for (i = 1; i <= n; i++) printf "%-26s %3d/%-3d cells ok\n", order[i], good[order[i]], cells[order[i]] }' \
  <(grep -v refusal "$out/results.txt")
grep refusal "$out/results.txt"
! grep -q '^FAIL' "$out/results.txt"
