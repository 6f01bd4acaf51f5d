#!/usr/bin/env bash
# The golden run: the --out JSON lines of one fixed `brask play` command, committed as tests/golden/golden-run.jsonl
# and compared byte for byte with a fresh run by CTest (the test golden_run).
#
#   tools/golden.sh               builds brask (default preset) and regenerates the committed file
#   tools/golden.sh check BRASK   what the test runs: a fresh run of BRASK against the committed file; on a
#                                 difference it prints the first differing line of each and fails
#
# A change that alters what the run shows regenerates the file in the same commit and says why in its message.
# The run's data directory is a new temporary one; its path is written as <data-dir> wherever a record names it,
# so that the file is the same on every machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
golden="$root/tests/golden/golden-run.jsonl"
# The command of the golden run: a fresh start, the tutorial played by the perfect player, into the hub.
command=(play --fresh --seed 7 --play auto:perfect --until hub)

# run BRASK OUT: the golden command into OUT; fails with the program's messages when the run fails.
run() {
  local brask=$1 out=$2 data status=0
  data=$(mktemp -d)
  "$brask" "${command[@]}" --data-dir "$data" --log "" --out "$out.raw" >"$data.txt" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "golden run failed (exit $status): brask ${command[*]}" >&2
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
    trap 'rm -f "$fresh"' EXIT
    run "$brask" "$fresh"
    if ! cmp -s -- "$golden" "$fresh"; then
      line=$(first_difference "$golden" "$fresh")
      echo "golden run differs from ${golden#"$root"/} at line $line (regenerate with tools/golden.sh):" >&2
      show "committed" "$golden" "$line"
      show "fresh    " "$fresh" "$line"
      exit 1
    fi
    ;;
  "")
    cd "$root"
    cmake --preset default >/dev/null
    cmake --build --preset default --target brask
    mkdir -p "$(dirname "$golden")"
    run build/default/host/brask "$golden"
    echo "wrote ${golden#"$root"/} ($(wc -l <"$golden") lines): brask ${command[*]}"
    ;;
  *)
    echo "usage: tools/golden.sh [check BRASK]" >&2
    exit 1
    ;;
esac
