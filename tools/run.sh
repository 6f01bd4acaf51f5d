#!/usr/bin/env bash
# The main job: installs what is missing, builds the host program of the default preset (only what it needs: no
# tests, no benchmarks) and plays the whole game from a fresh start on the headless engine with the automatic
# player, to the end screen, then prints what was played. Options given are passed on; a goal (--until) or a
# player (--play, --taps) given takes the place of the default one, e.g. `tools/run.sh --play auto:bad --until death`.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target brask
goal=(--until end)
player=(--play auto:perfect)
for option in "$@"; do
  case "$option" in
    --until | --until=*) goal=() ;;
    --play | --play=* | --taps | --taps=*) player=() ;;
  esac
done
exec build/default/host/brask play --fresh --data-dir build/brask-data --seed 1 "${goal[@]}" "${player[@]}" "$@"
