#!/usr/bin/env bash
# The main job: installs what is missing, builds the default preset and runs what the system can do so far.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default

if [ -x build/default/host/brask ]; then
  exec build/default/host/brask play --fresh --data-dir build/brask-data --seed 1 --until hub --play auto:perfect
fi

echo "The host program does not exist yet; running the foundation's own checks instead." >&2
ctest --preset default
