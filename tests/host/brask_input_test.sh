#!/usr/bin/env bash
# The host program against the outside input a user's machine gives it: odd --remote files, values out of range,
# an --out it must not write, a data directory another program holds, leftovers of saves cut short, options it
# refuses. Each case gives its exit code and a line that its output must contain. Usage: brask_input_test.sh <path
# of brask>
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

# refused TEXT COMMAND...: the command must exit 1 with one line of output, which contains TEXT.
refused() {
  local text=$1
  shift
  expect 1 "$text" "$@"
  local lines
  lines=$("$@" 2>&1 | wc -l)
  if [ "$lines" -ne 1 ]; then
    echo "FAILED: $* (printed $lines lines, expected one)" >&2
    failures=$((failures + 1))
  fi
}

# same FILE TEXT: the file still holds TEXT.
same() {
  if [ "$(cat "$1")" != "$2" ]; then
    echo "FAILED: $1 was changed" >&2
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
refused "cannot write /nonexistent/x: No such file or directory" play --fresh --out /nonexistent/x
[ -f "$work/data/Progress/progress.json" ] || { echo "FAILED: --fresh deleted the progress before refusing --out" >&2; failures=$((failures + 1)); }
refused "cannot write /dev/full: not a regular file" play --fresh --out /dev/full

# --out never writes into the data directory, nor opens a pipe, a directory or a device; a refused name keeps its
# content. The pipe's row would block in the open for ever without the check, so it runs under a time limit.
echo main >"$work/data/Progress/progress.json"
echo backup >"$work/data/Progress/progress.json.bak"
ln -s "$work/data/Progress/progress.json.bak" "$work/link-to-backup"
for out in "$work/data/Progress/progress.json" "$work/data/Progress/progress.json.bak" "$work/data/new.jsonl" \
  "$work/link-to-backup"; do
  refused "cannot write $out: inside the data directory $work/data" play --out "$out"
done
refused "cannot write $work/pipe: not a regular file" timeout 20 "$brask" play --data-dir "$work/data" --out "$work/pipe"
refused "cannot write $work/dir: not a regular file" play --out "$work/dir"
refused "cannot write /dev/null: not a regular file" play --out /dev/null
ln -s "$work/nowhere" "$work/dangling"
refused "cannot write $work/dangling: a link to a missing file" play --out "$work/dangling"
same "$work/data/Progress/progress.json" main
same "$work/data/Progress/progress.json.bak" backup
[ ! -e "$work/nowhere" ] && [ ! -e "$work/data/new.jsonl" ] || { echo "FAILED: a refused --out was created" >&2; failures=$((failures + 1)); }
rm -f "$work/data/Progress/"*

# Another program holds the data directory: flock(1) takes the same advisory lock the host takes. The refused run
# leaves its --out as it was.
echo earlier >"$work/earlier.jsonl"
refused "Data directory is in use by another process: $work/data" flock "$work/data" "$brask" play --data-dir "$work/data" --until first-scene --out "$work/earlier.jsonl"
same "$work/earlier.jsonl" earlier

# The temporary files of saves cut short are removed once the lock is held; other files stay.
touch "$work/data/Progress/progress.json.tmp-123-4" "$work/data/Progress/progress.json.tmp-9-10"
touch "$work/data/Progress/progress.json.tmp-x" "$work/data/Progress/notes.tmp-1-1"
mkfifo "$work/data/Progress/progress.json.tmp-5-6"
expect 0 "error lines: 0" play
[ "$(cd "$work/data/Progress" && ls | sort | tr '\n' ' ')" = "notes.tmp-1-1 progress.json.tmp-5-6 progress.json.tmp-x " ] ||
  { echo "FAILED: stale temporary files: $(ls "$work/data/Progress")" >&2; failures=$((failures + 1)); }
rm -f "$work/data/Progress/"*

# A --menu choice the hub does not offer ends the run with exit 1 and changes nothing; a malformed one is refused
# before --fresh deletes anything.
hub='{"AudioSettingsProgress":{"MusicVolume":100,"SoundVolume":100},"KeysProgress":{"SavedKeys":0},'
hub+='"PlaythroughProgress":{"Playthrough":10,"TeleportKind":1},"UpgradeProgress":{"Health":{"Value":100,"Level":0},'
hub+='"DamagePerHit":{"Value":40,"Level":0},"Reaction":{"Value":0,"Level":0}},"ScoreProgress":{"Score":5000}}'
echo "$hub" >"$work/data/Progress/progress.json"
expect 1 "brask: --menu play:9: the hub's Main menu does not offer it; it offers play, play:1, upgrade:NAME" \
  "$brask" play --data-dir "$work/data" --until hub:2 --log "" --menu play:9
same "$work/data/Progress/progress.json" "$hub"
refused "--menu: unknown choice" play --fresh --menu Play
same "$work/data/Progress/progress.json" "$hub"
rm -f "$work/data/Progress/"*

# Refusals of the options name the text as written, one line each.
refused "--taps: not a time in seconds: '1ss'" play --taps 1ss
refused "--max-time: not a time in seconds: '5ss'" play --max-time 5ss
refused "--max-time: not a time in seconds: '-0'" play --max-time -0
refused "--until time: not a time in seconds: '-0'" "$brask" play --data-dir "$work/data" --until time:-0
refused "--until time: not a time in seconds: ''" "$brask" play --data-dir "$work/data" --until time:
refused "--until episode-end: not a whole number: ''" "$brask" play --data-dir "$work/data" --until episode-end:
refused "The following argument was not expected: --nope" play --nope
refused "--fps: Value 0 not in range 1 to 1000" play --fps 0
refused "--fps: Value x not in range 1 to 1000" play --fps x
refused "--seed: 1 required" play --seed
refused "A subcommand is required" "$brask"
refused "--play excludes --taps" play --play auto:perfect --taps 1s
refused "The following argument was not expected: extra" play extra

# The players' refusals come before the run: no progress is touched, --fresh included.
echo main >"$work/data/Progress/progress.json"
refused "--taps: not a time in seconds: 'soon'" play --fresh --taps 1s,soon
refused "--taps: not a time in seconds: '-1s'" play --fresh --taps=-1s
refused "--taps: after the end of the run (--max-time 600 seconds): '600.5s'" play --fresh --taps 3s,600.5s
refused "--taps: after the end of the run (--max-time 20 seconds): '21'" play --fresh --max-time 20 --taps 21
refused "--play: unknown player 'auto:other'" play --fresh --play auto:other
refused "--play excludes --taps" play --fresh --taps 1s --play auto:bad
same "$work/data/Progress/progress.json" main
rm -f "$work/data/Progress/"*

exit $((failures > 0))
