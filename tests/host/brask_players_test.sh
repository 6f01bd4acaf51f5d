#!/usr/bin/env bash
# The host's players on the tutorial, from a fresh start each: the perfect player reaches the hub and --taps at the
# times of its taps does too; the random player gives the same --out twice from one seed; the bad player's run
# ends at the first trap's death. Usage: brask_players_test.sh <path of brask>
set -uo pipefail
brask=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# play NAME ARGS...: a fresh run in a data directory of its own, its output in NAME.txt, its --out in NAME.jsonl.
play() {
  local name=$1
  shift
  "$brask" play --fresh --data-dir "$work/$name" --log game --out "$work/$name.jsonl" "$@" >"$work/$name.txt" 2>&1
}

if ! play perfect --seed 7 --play auto:perfect --until hub; then
  fail "the perfect player did not reach the hub: $(tail -3 "$work/perfect.txt")"
fi
grep -q "last: SafeSpaceScene" "$work/perfect.txt" || fail "the perfect run's last scene is not the hub"
grep -q '"Playthrough":10' "$work/perfect/Progress/progress.json" || fail "the progress does not hold TutorialComplete"

# The moments the perfect player's taps reached the game, as --taps.
taps=$(grep -E '"channel":"input".*"verb":"(Click|PressCollider)"' "$work/perfect.jsonl" |
  sed -n 's/.*"timeUs":\([0-9]*\).*/\1/p' | awk '{ printf "%s%.6f", (NR > 1 ? "," : ""), $1 / 1e6 }')
[ -n "$taps" ] || fail "the perfect run tapped nothing"
play taps --seed 7 --taps "$taps" --until hub || fail "--taps $taps did not reach the hub: $(tail -3 "$work/taps.txt")"

play random1 --seed 3 --play auto:random --until time:120 --max-time 130
play random2 --seed 3 --play auto:random --until time:120 --max-time 130
cmp -s "$work/random1.jsonl" "$work/random2.jsonl" || fail "two random runs of one seed differ"

play bad --play auto:bad --until death || fail "the bad player's run did not end in a death: $(tail -3 "$work/bad.txt")"
grep -q "game EpisodeManager PlayerDied" "$work/bad.txt" || fail "the bad run recorded no death"
if grep -q "SafeSpaceScene" "$work/bad.txt"; then
  fail "the bad run reached the hub"
fi

exit $((failures > 0))
