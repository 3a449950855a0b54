#!/bin/sh
# Runs the output-validator folder the way a judging system does: copied with
# 1005SPJ.cpp into a package, built, then run from another working directory
# as `run judge_input judge_answer feedback_dir < contestant_output`.
# Usage: output_validator_test.sh REPOSITORY
set -u
repo=$(cd "$1" && pwd) || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A space in the path catches unquoted expansions.
package="$work/my problem/output_validators/checker"
mkdir -p "$package" "$work/feedback" "$work/elsewhere"
cp "$repo/output_validator/build" "$repo/output_validator/run" "$repo/1005SPJ.cpp" "$package/"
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

validate() { # contestant_output_file: the validator's exit status
  (cd "$work/elsewhere" && timeout 10 "$package/run" ../judge_input ../judge_answer ../feedback <"$1" >/dev/null 2>&1)
  echo $?
}

check "run without its checker is a judge error" error "$(judge_error "$(validate "$repo/examples/accepted.txt")")"

(cd "$work/elsewhere" && "$package/build") >/dev/null 2>&1
check "build from another directory" 0 $?

check "accepted answer" 42 "$(validate "$repo/examples/accepted.txt")"
check "rejected answer" 43 "$(validate "$repo/examples/rejected.txt")"
check "empty answer" 43 "$(validate /dev/null)"
grep -qx "checker verdict: WA" "$work/feedback/judgemessage.txt"
check "verdict noted in the feedback directory" 0 $?

# Judging systems may also start it through a relative path.
(cd "$work/my problem" && timeout 10 output_validators/checker/run in ans "$work/feedback" <"$repo/examples/accepted.txt" >/dev/null 2>&1)
check "relative path to run" 42 $?

# The verdict must come while the contestant's output is still open.
mkfifo "$work/open"
open_output() { # first-lines expected-status description
  (printf '%s' "$1" && exec sleep 60) >"$work/open" 2>/dev/null &
  writer=$!
  check "$3" "$2" "$(validate "$work/open")"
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
  check "checker '$fake' is a judge error" error "$(judge_error "$(validate "$repo/examples/accepted.txt")")"
done
mv "$work/1005SPJ" "$package/1005SPJ"
chmod -x "$package/1005SPJ"
check "checker not executable is a judge error" error "$(judge_error "$(validate "$repo/examples/accepted.txt")")"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
