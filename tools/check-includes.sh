#!/usr/bin/env bash
# Checks the include direction between the folders: platform/ includes nothing of the game, core/ only
# platform/, no game folder includes content/, host/ or tests/, and content/ includes neither host/ nor tests/.
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

game='app|animation|animation_tables|gameplay|timing|persons|reactions|enemies|scenes'
status=0

check() {
  local folder=$1 forbidden=$2
  [ -d "$folder" ] || return 0
  local hits
  hits=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]+\"($forbidden)/" "$folder" --include='*.h' --include='*.cpp' || true)
  if [ -n "$hits" ]; then
    echo "$folder/ must not include $forbidden:" >&2
    echo "$hits" >&2
    status=1
  fi
}

check platform "core|$game|content|host|tests"
check core "$game|content|host|tests"
for folder in app animation animation_tables gameplay timing persons reactions enemies scenes; do
  check "$folder" "content|host|tests"
done
check content "host|tests"

exit $status
