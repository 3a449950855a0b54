#!/usr/bin/env bash
# Runs the whole checker test suite against binaries of the compiler matrix:
# a representative set of native builds, and each cross build under its
# emulator.
# Usage: portability/run-suites.sh TEST_BUILD_DIR [MATRIX_DIR]
#   TEST_BUILD_DIR: a configured and built CMake tree with the tests;
#   MATRIX_DIR: where portability/compiler-matrix.sh left its binaries.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/portability/targets.sh"
tests=$1
matrix=$(cd "${2:-build-matrix}" && pwd)

# Every standard family, strict and GNU, each level, both linkings, both
# compilers; cross builds as a judge would make them (-O2, static).
suites=(
  "g++ c++98 O2 static"
  "g++ c++14 O0 dynamic"
  "g++ gnu++23 O3 dynamic"
  "clang++ c++11 O2 static"
  "clang++ gnu++98 Os dynamic"
  "clang++ c++23 O1 static"
)
for target in "${cross_targets[@]}"; do suites+=("$target gnu++17 O2 static"); done

target_setup
failed=0
for suite in "${suites[@]}"; do
  read -r target std level linking <<<"$suite"
  start=$SECONDS
  if CHECKER_PROGRAM="$(target_binary "$matrix" "$target" "$std" "$level" "$linking")" CHECKER_LAUNCHER="$(target_launcher "$target")" \
    ctest --test-dir "$tests" -L checker -j "$(nproc)" --no-tests=error --output-on-failure >"$matrix/suite.log" 2>&1; then
    result=passed
  else
    result=FAILED
    failed=1
    cat "$matrix/suite.log"
  fi
  printf '%-34s %s: %s in %ds\n' "$suite" "$(grep -o '[0-9]* tests failed out of [0-9]*' "$matrix/suite.log")" \
    "$result" $((SECONDS - start))
done
exit "$failed"
