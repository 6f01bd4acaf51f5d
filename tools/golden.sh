#!/usr/bin/env bash
# The golden runs: the --out JSON lines of fixed `brask play` commands, each committed gzipped as
# tests/golden/NAME.jsonl.gz and compared byte for byte with a fresh run by CTest (the test golden_run).
#
#   tools/golden.sh               builds brask (default preset) and regenerates every committed file
#   tools/golden.sh check BRASK   what the test runs: a fresh run of each command with BRASK against its committed
#                                 file; on a difference it prints the first differing line of each and fails
#
# A change that alters what a run shows regenerates the files in the same commit and says why in its message.
# Each run has a new temporary data directory, written as <data-dir> wherever a record names it, so that the files are
# the same on every machine. A run from a saved playthrough starts from a progress file of that playthrough and score
# (the storage's own format); the others start fresh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
golden_dir="$root/tests/golden"

# NAME|PLAYTHROUGH|SCORE|ARGUMENTS: the runs, in order. A PLAYTHROUGH of "-" is a fresh start.
runs=(
  "golden-run|-|-|play --fresh --seed 7 --play auto:perfect --until hub"
  "easy|10|900|play --seed 7 --play auto:perfect --until hub:2"
  "easy-bad|10|900|play --seed 7 --play auto:bad --until death:2"
  "hard|20|900|play --seed 7 --play auto:perfect --until hub:2"
  "scorpion|40|900|play --seed 7 --play auto:perfect --until hub:2"
  "scorpion-wake-up|20|900|play --seed 7 --play auto:perfect --menu play:3 --until death"
  "giant|50|900|play --seed 7 --play auto:perfect --until end"
  "hub-menu|10|2000|play --seed 7 --menu upgrade:Health,cancel,settings:music=50 --until time:28.5"
  "whole-game|-|-|play --fresh --seed 7 --play auto:perfect --until end"
)

# progress DIR PLAYTHROUGH SCORE: a saved progress of that playthrough and score, the upgrades and volumes fresh.
progress() {
  mkdir -p "$1/Progress"
  printf '%s' "{\"AudioSettingsProgress\":{\"MusicVolume\":100,\"SoundVolume\":100},\"KeysProgress\":{\"SavedKeys\":0},\"PlaythroughProgress\":{\"Playthrough\":$2,\"TeleportKind\":0},\"UpgradeProgress\":{\"Health\":{\"Value\":80,\"Level\":0},\"DamagePerHit\":{\"Value\":33,\"Level\":0},\"Reaction\":{\"Value\":1,\"Level\":0}},\"ScoreProgress\":{\"Score\":$3}}" \
    >"$1/Progress/progress.json"
}

# run BRASK SPEC OUT: one run of the table into OUT; fails with the program's messages when the run fails.
run() {
  local brask=$1 spec=$2 out=$3 data status=0 name playthrough score arguments
  IFS='|' read -r name playthrough score arguments <<<"$spec"
  data=$(mktemp -d)
  if [ "$playthrough" != "-" ]; then
    progress "$data" "$playthrough" "$score"
  fi
  # shellcheck disable=SC2086 # the arguments are words of the table above
  "$brask" $arguments --data-dir "$data" --log "" --out "$out.raw" >"$data.txt" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "golden run $name failed (exit $status): brask $arguments" >&2
    tail -20 "$data.txt" >&2
    rm -rf "$data" "$data.txt" "$out.raw"
    return 1
  fi
  sed "s|$data|<data-dir>|g" "$out.raw" >"$out"
  rm -rf "$data" "$data.txt" "$out.raw"
}

# first_difference A B: the number of the first line where the files differ (one may end early).
first_difference() {
  local report
  report=$(cmp -- "$1" "$2" 2>&1 || true)
  local line
  line=$(sed -n 's/.*line \([0-9][0-9]*\).*/\1/p' <<<"$report")
  if [[ "$report" == *EOF* ]]; then
    # The shorter file ended after that many whole lines (none when it is empty).
    echo $((${line:-0} + 1))
  else
    echo "$line"
  fi
}

# show NAME FILE LINE: that line of the file, or its end.
show() {
  local text
  text=$(sed -n "$3p" "$2")
  if [ -z "$text" ] && [ "$(wc -l <"$2")" -lt "$3" ]; then
    text="<end of file>"
  fi
  echo "  $1: $text" >&2
}

case "${1:-}" in
  check)
    brask=${2:?usage: tools/golden.sh check BRASK}
    fresh=$(mktemp)
    golden=$(mktemp)
    trap 'rm -f "$fresh" "$golden"' EXIT
    for spec in "${runs[@]}"; do
      name=${spec%%|*}
      committed="$golden_dir/$name.jsonl.gz"
      gzip -dc -- "$committed" >"$golden"
      run "$brask" "$spec" "$fresh"
      if ! cmp -s -- "$golden" "$fresh"; then
        line=$(first_difference "$golden" "$fresh")
        echo "golden run $name differs from ${committed#"$root"/} at line $line (regenerate with tools/golden.sh):" >&2
        show "committed" "$golden" "$line"
        show "fresh    " "$fresh" "$line"
        exit 1
      fi
    done
    ;;
  "")
    cd "$root"
    cmake --preset default >/dev/null
    cmake --build --preset default --target brask
    mkdir -p "$golden_dir"
    fresh=$(mktemp)
    trap 'rm -f "$fresh"' EXIT
    for spec in "${runs[@]}"; do
      name=${spec%%|*}
      golden="$golden_dir/$name.jsonl.gz"
      run build/default/host/brask "$spec" "$fresh"
      # No name or time in the header, so that the same run gives the same file.
      gzip -n -9 -c "$fresh" >"$golden"
      echo "wrote ${golden#"$root"/} ($(wc -l <"$fresh") lines): brask ${spec##*|}"
    done
    ;;
  *)
    echo "usage: tools/golden.sh [check BRASK]" >&2
    exit 1
    ;;
esac
