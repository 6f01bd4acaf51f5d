#!/usr/bin/env bash
# The host program against the outside input a user's machine gives it: odd --remote files, values out of range,
# an unwritable --out, a data directory another program holds. Each case gives its exit code and a line that its
# output must contain. Usage: brask_input_test.sh <path of brask>
set -uo pipefail
brask=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect CODE TEXT COMMAND...: runs the command, which must exit with CODE and print TEXT on stdout or stderr, and
# no sanitizer report.
expect() {
  local code=$1 text=$2
  shift 2
  local output status
  output=$("$@" 2>&1)
  status=$?
  # A sanitizer's report fails the case even where its exit code matches the one expected.
  if [ "$status" -ne "$code" ] || [[ "$output" != *"$text"* ]] || [[ "$output" == *"Sanitizer"* ]] ||
    [[ "$output" == *"runtime error:"* ]]; then
    echo "FAILED: $* (exit $status, expected $code and \"$text\")" >&2
    echo "$output" | tail -5 >&2
    failures=$((failures + 1))
  fi
}

play() {
  "$brask" play --data-dir "$work/data" --until first-scene --log "" "$@"
}

mkdir -p "$work/dir" "$work/data/Progress"
mkfifo "$work/pipe"
head -c $((2 * 1024 * 1024)) /dev/zero >"$work/big.json"

expect 1 "--remote $work/dir: not a regular file" play --remote "$work/dir"
expect 1 "--remote $work/pipe: not a regular file" play --remote "$work/pipe"
expect 1 "--remote $work/big.json: larger than 1048576 bytes" play --remote "$work/big.json"
# An answer after the end of the run falls back to the defaults, as an unreachable service does.
expect 0 "the answer would come after the end of the run" play --remote delayMs=9223372036854775807
# A value the game reads as missing: the fatal line and the defaults.
expect 1 "not a 32-bit integer; the game reads it as missing" play --remote Health_Player=1e300
expect 1 "fatal-error screen: shown" play --remote Health_Player=1e300
expect 1 "fatal-error screen: shown" play --remote Health_Player=0
expect 1 "--max-time: at most 1000000000 seconds: '1e300'" play --max-time 1e300
expect 1 "--until death: out of range (1 to 2147483647): '4294967297'" "$brask" play --data-dir "$work/data" --until death:4294967297
# An offline start goes on with the defaults and writes no error line.
expect 0 "error lines: 0, unobserved task errors: 0, fatal lines: 0" play --remote failSignIn=true
expect 0 "error lines: 0, unobserved task errors: 0, fatal lines: 0" play --remote failInitialize=true

# --fresh waits until every option has been checked.
echo '{}' >"$work/data/Progress/progress.json"
expect 1 "cannot write /nonexistent/x" play --fresh --out /nonexistent/x
[ -f "$work/data/Progress/progress.json" ] || { echo "FAILED: --fresh deleted the progress before refusing --out" >&2; failures=$((failures + 1)); }
expect 1 "cannot write /dev/full" play --fresh --out /dev/full

# Another program holds the data directory: flock(1) takes the same advisory lock the host takes.
expect 1 "Data directory is in use by another process: $work/data" flock "$work/data" "$brask" play --data-dir "$work/data" --until first-scene

exit $((failures > 0))
