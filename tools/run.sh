#!/usr/bin/env bash
# The main job: installs what is missing, builds the host program of the default preset (only what it needs: no
# tests, no benchmarks) and plays a fresh start on the headless engine.
# The goal is the first game scene for now: the tutorial's episode cannot be played through to the hub yet.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target brask
exec build/default/host/brask play --fresh --data-dir build/brask-data --seed 1 --until first-scene "$@"
