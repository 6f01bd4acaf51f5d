#!/usr/bin/env bash
# The runs that leave the happy path, each checked by what it printed and saved:
#   - the bad player dies at the first trap, game over, replays, three times;
#   - the normal player, with interstitials due after every second death and the ad network ready, plays the whole
#     game through deaths, game overs, ads in the hub and replays to the end screen;
#   - the random player from ten seeds, each to the end screen or to its time limit, none with an error line;
#   - the whole game killed with SIGKILL at a random moment of each episode and started again on the same data
#     directory: every start finds a whole save the killed run finished (of the size it recorded), never an earlier
#     stage, and goes on from it.
#
#   tools/playthroughs.sh BRASK [SEED]    SEED (default: random, printed) draws the kill moments
set -euo pipefail
brask=${1:?usage: tools/playthroughs.sh BRASK [SEED]}
seed=${2:-$((RANDOM * 32768 + RANDOM))}
RANDOM=$seed
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "playthroughs: kill moments drawn with seed $seed"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# The compiled-in health values, and an interstitial due after every second death.
remote=Health_Player=80,Health_ScorpionBoss=600,Health_GiantBoss=500,Health_Mara=100,Health_Biface=120
remote+=,Health_Headgut=240,Health_Predator=360,Ads_IntAfterDeath=2

# play NAME EXPECTED-EXITS ARGUMENTS...: one run into $work/NAME.txt; its exit must be one of EXPECTED-EXITS.
play() {
  local name=$1 exits=$2 status=0
  shift 2
  "$brask" play --data-dir "$work/$name" --log "" "$@" >"$work/$name.txt" 2>&1 || status=$?
  [[ " $exits " == *" $status "* ]] || { tail -20 "$work/$name.txt" >&2; fail "$name exited $status: brask play $*"; }
  grep -q "^error lines: 0, unobserved task errors: 0, fatal lines: 0$" "$work/$name.txt" || fail "$name wrote error lines"
  echo "  $name: $(grep -E '^(goal|episodes played|deaths|hub arrivals)' "$work/$name.txt" | tr '\n' ' ')"
}

play bad "0" --fresh --seed 7 --play auto:bad --until death:3
grep -q "^episodes ended: 0, deaths: 3$" "$work/bad.txt" || fail "the bad player did not die three times"

play normal "0" --fresh --seed 7 --play auto:normal --ads ready --remote "$remote" --until end
grep -q "the end screen" "$work/normal.txt" || fail "the normal player did not reach the end screen"
grep -Eq "^hub arrivals: [0-9]+, story scenes: 3, ads shown: [1-9]" "$work/normal.txt" || fail "no interstitial was shown"
grep -Eq "^episodes ended: [0-9]+, deaths: [1-9]" "$work/normal.txt" || fail "the normal player never died"

for random_seed in 1 2 3 4 5 6 7 8 9 10; do
  # Exit 2: the time limit came first, which is all a random player promises.
  play "random-$random_seed" "0 2" --fresh --seed "$random_seed" --play auto:random --until end --max-time 1500
done

# The stage a progress file holds (0 without one), and the first episode a start from it plays.
stage() { local found; found=$(grep -o '"Playthrough":[0-9]*' "$1" 2>/dev/null | head -1 | cut -d: -f2) || true; echo "${found:-0}"; }
declare -A first_episode=([0]=Tutorial [10]=Easy [20]=Hard [40]=Scorpion [50]=Giant)
declare -A stage_before=([Tutorial]=0 [Easy]=10 [Hard]=20 [Scorpion]=40 [Giant]=50)

data="$work/killed"  # the data directory of play's run "killed"
progress="$data/Progress/progress.json"
fresh=--fresh
for kind in Tutorial Easy Hard Scorpion Giant; do
  before=$(stage "$progress")
  [ -f "$progress" ] && cp "$progress" "$work/before.json" || rm -f "$work/before.json"
  # Killed a random few milliseconds of wall time (tens to hundreds of seconds of the game's) after the episode
  # starts; only the sparse channels are printed, so that the reader keeps up with the game.
  delay=$(printf '0.%03d' $((RANDOM % 40 + 1)))
  started=
  coproc BRASK {
    exec stdbuf -oL "$brask" play $fresh --data-dir "$data" --seed 7 --play auto:perfect --until end \
      --log sdk,file 2>&1
  }
  pid=$BRASK_PID
  # Bash forgets the coprocess's descriptors once it ends: read from a copy.
  exec {output}<&"${BRASK[0]}"
  last_save=
  while IFS= read -r line <&"$output"; do
    [[ "$line" == *" file FileSystem Replace path=Progress/progress.json "* ]] && last_save=${line##*bytes=}
    if [[ "$line" == *" level_name=$kind" && "$line" == *"name=level_start "* ]]; then
      started=yes
      sleep "$delay"
      break
    fi
  done
  kill -9 "$pid" 2>/dev/null || true
  # What the game wrote before it died but had not been read yet: saves it may have finished meanwhile.
  saves=" $last_save "
  while IFS= read -r line <&"$output"; do
    [[ "$line" == *" file FileSystem Replace path=Progress/progress.json "* ]] && saves+="${line##*bytes=} "
  done
  wait "$pid" 2>/dev/null || true
  exec {output}<&-
  [ -n "$started" ] || fail "the run ended before $kind started"
  fresh=
  # The file is one whole save the run finished (the last read before the kill or one after it), or what was there
  # before the run when it finished none.
  if [ "$saves" != "  " ]; then
    [[ "$saves" == *" $(stat -c %s "$progress") "* ]] || fail "killed in $kind: the progress is none of the saves"
  elif [ -f "$work/before.json" ]; then
    cmp -s "$work/before.json" "$progress" || fail "killed in $kind: the progress changed without a save"
  fi
  after=$(stage "$progress")
  [ "$after" -ge "${stage_before[$kind]}" ] && [ "$after" -ge "$before" ] ||
    fail "killed in $kind: the playthrough went back from $before to $after"
  echo "  killed $delay s into $kind: playthrough $after"
  # Started again, the game goes on with the episode that the saved stage plays first.
  expected=${first_episode[$after]}
  play killed "0" --seed 7 --play auto:perfect --until episode-end --max-time 1200
  grep -Eq "^ +1\. $expected:" "$work/killed.txt" || fail "after the kill in $kind the start did not play $expected"
done
play killed "0" --seed 7 --play auto:perfect --until end
grep -q "the end screen" "$work/killed.txt" || fail "the resumed game did not reach its end screen"
echo "playthroughs: passed"
