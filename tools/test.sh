#!/usr/bin/env bash
# Installs what is missing, then configures, builds everything (tests and benchmarks too) and runs the whole test
# suite of the default preset.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --workflow --preset default
