#!/bin/sh
# Follows the README's "Problem packages" commands in a scratch copy of the
# repository, then uses each validator folder they make as a judging system
# and a package verifier do: built, then run from another working directory
# as `run judge_input judge_answer feedback_dir < contestant_output`.
# Usage: output_validator_test.sh REPOSITORY
set -u
repo=$(cd "$1" && pwd) || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A space in the path catches unquoted expansions.
setter="$work/problem setter"
problem="$setter/myproblem"
mkdir -p "$problem/data/sample" "$problem/data/secret/group 1" "$work/feedback" "$work/elsewhere"
cp -R "$repo/output_validator" "$repo/1005SPJ.cpp" "$repo/examples" "$setter/"
# Test cases as a setter has them: inputs only, one in a nested group.
for case in sample/1 secret/1 "secret/group 1/2"; do
  echo 0 >"$problem/data/$case.in"
done
: >"$work/judge_input"
: >"$work/judge_answer"

failures=0
check() { # description expected-status actual-status
  if [ "$2" = "$3" ]; then
    echo "ok: $1"
  else
    echo "FAIL: $1: got $3, expected $2"
    failures=$((failures + 1))
  fi
}

# Judge errors are any status but 42 and 43.
judge_error() {
  case $1 in
    42 | 43) echo "verdict $1" ;;
    *) echo error ;;
  esac
}

validate() { # folder contestant_output [judge_answer]: the validator's exit status
  (cd "$work/elsewhere" && timeout 10 "$1/run" ../judge_input "${3:-../judge_answer}" ../feedback <"$2" >/dev/null 2>&1)
  echo $?
}

awk '/^## / { section = ($0 == "## Problem packages") }
  section && /^```/ { block = !block; next }
  section && block' "$repo/README.md" >"$work/commands.sh"
(cd "$setter" && sh -eu "$work/commands.sh") >/dev/null 2>&1
check "the README's package commands run" 0 $?

missing=0
for input in "$problem"/data/*/*.in "$problem"/data/*/*/*.in; do
  [ -f "${input%.in}.ans" ] || missing=$((missing + 1))
done
check "every test case has an answer file" 0 $missing

# A judge host as the package format promises it: c++ works, g++ fails (or
# is missing), and CXX is unset. The failing g++ comes first on the path.
mkdir "$work/bin"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/g++"
chmod +x "$work/bin/g++"
host_build() { # folder [CXX]
  (
    cd "$work/elsewhere" || exit
    PATH="$work/bin:$PATH"
    unset CXX
    [ $# -lt 2 ] || export CXX="$2"
    "$1/build"
  ) >/dev/null 2>&1
}

# What a package verifier does with a validator folder, in each layout.
layout() { # name folder
  (cd "$2" && test -f build && test -f run && test -f 1005SPJ.cpp && test -f README.md)
  check "$1: build, run, 1005SPJ.cpp and README.md in place" 0 $?
  check "$1: run before build is a judge error" error "$(judge_error "$(validate "$2" "$repo/examples/accepted.txt")")"
  host_build "$2"
  check "$1: build from another directory with c++, g++ failing" 0 $?
  check "$1: accepted answer" 42 "$(validate "$2" "$repo/examples/accepted.txt")"
  check "$1: rejected answer" 43 "$(validate "$2" "$repo/examples/rejected.txt")"
  check "$1: empty answer" 43 "$(validate "$2" /dev/null)"
  for answer in "$problem"/data/*/*.ans "$problem"/data/*/*/*.ans; do
    check "$1: answer file ${answer#"$problem"/} judged accepted" 42 "$(validate "$2" "$answer" "$answer")"
  done
}
package=
for folder in "$problem"/output_validators/*/; do
  [ -f "$folder/run" ] && package=${folder%/}
done
check "legacy layout made" 0 "$(test -n "$package"; echo $?)"
layout legacy "$package"
layout 2023-07 "$problem/output_validator"

# The rest concerns the scripts themselves, so one layout will do.
grep -qx "checker verdict: WA" "$work/feedback/judgemessage.txt"
check "verdict noted in the feedback directory" 0 $?

# CXX, when the host sets it, names the compiler instead of c++.
cat >"$work/bin/their-c++" <<'EOF'
#!/bin/sh
echo "$*" >>"$0.log"
exec c++ "$@"
EOF
chmod +x "$work/bin/their-c++"
rm -f "$package/1005SPJ"
host_build "$package" their-c++
check "build with CXX set" 0 $?
grep -q 1005SPJ.cpp "$work/bin/their-c++.log" 2>/dev/null
check "build compiles with \$CXX" 0 $?
check "accepted answer after building with \$CXX" 42 "$(validate "$package" "$repo/examples/accepted.txt")"

# Judging systems may also start it through a relative path.
(cd "$problem" && timeout 10 "${package#"$problem"/}/run" in ans "$work/feedback" <"$repo/examples/accepted.txt" >/dev/null 2>&1)
check "relative path to run" 42 $?

# The verdict must come while the contestant's output is still open.
mkfifo "$work/open"
open_output() { # first-lines expected-status description
  (printf '%s' "$1" && exec sleep 60) >"$work/open" 2>/dev/null &
  writer=$!
  check "$3" "$2" "$(validate "$package" "$work/open")"
  kill "$writer" 2>/dev/null
}
open_output "$(cat "$repo/examples/accepted.txt")
" 42 "accepted answer, output left open"
open_output "7
" 43 "wrong first value, output left open"

# Checkers that give no proper verdict.
mv "$package/1005SPJ" "$work/1005SPJ"
for fake in 'echo OK' 'true' 'echo AC; exit 3' 'echo AC; echo WA' 'kill -9 $$'; do
  printf '#!/bin/sh\n%s\n' "$fake" >"$package/1005SPJ"
  chmod +x "$package/1005SPJ"
  check "checker '$fake' is a judge error" error "$(judge_error "$(validate "$package" "$repo/examples/accepted.txt")")"
done
mv "$work/1005SPJ" "$package/1005SPJ"
chmod -x "$package/1005SPJ"
check "checker not executable is a judge error" error "$(judge_error "$(validate "$package" "$repo/examples/accepted.txt")")"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
