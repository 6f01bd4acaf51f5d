#!/usr/bin/env bash
# Fails when a co_await expression holds a lambda or another temporary with a destructor that the expression itself
# constructs: g++ 12 can destroy such a temporary twice (a closure converted to a std::function argument, a
# std::string, a container, a braced argument list). Name it first, as a local of its own, then await.
# A text check over the C++ sources, comments and literals left out; named values and calls are never flagged.
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

folders=()
for folder in app animation animation_tables bench content core enemies fuzz gameplay host persons platform reactions \
              scenes tests timing; do
  [ -d "$folder" ] && folders+=("$folder")
done

status=0
find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z | xargs -0 awk '
# One line with its string and character literals and its comments blanked out; a block comment may go on.
function stripped(line,    at) {
  if (inComment) {
    at = index(line, "*/")
    if (at == 0) return ""
    line = substr(line, at + 2); inComment = 0
  }
  gsub(/"([^"\\]|\\.)*"/, "\"\"", line)
  gsub(/\x27([^\x27\\]|\\.)*\x27/, "\x27\x27", line)
  gsub(/\/\*([^*]|\*+[^*\/])*\*+\//, " ", line)
  sub(/\/\/.*/, "", line)
  at = index(line, "/*")
  if (at > 0) { line = substr(line, 1, at - 1); inComment = 1 }
  return line
}
# The expression after the co_await that starts at `from`: up to its ";" or the bracket that closes around it.
function awaited(text, from,    i, n, c, depth) {
  n = length(text); depth = 0
  for (i = from; i <= n; i++) {
    c = substr(text, i, 1)
    if (c == "(" || c == "[" || c == "{") depth++
    else if (c == ")" || c == "]" || c == "}") { if (depth == 0) break; depth-- }
    else if (c == ";" && depth == 0) break
  }
  return substr(text, from, i - from)
}
function holdsTemporary(expression) {
  # Trivial awaiters of the standard library own nothing.
  gsub(/std::suspend_(always|never) ?\{\}/, "", expression)
  if (expression ~ /(^|[^A-Za-z0-9_)\]]) ?\[[^][]*\] ?(\(|\{|mutable|->)/) return "a lambda"
  if (expression ~ /(std|fmt)::(string|vector|function|shared_ptr|unique_ptr|weak_ptr|map|unordered_map|set|unordered_set|deque|list|optional|variant|any|pair|tuple|make_shared|make_unique|make_pair|make_tuple|to_string|format)[^A-Za-z0-9_]/) return "a constructed temporary"
  if (expression ~ /([(,]|[A-Za-z0-9_>]) ?\{/) return "a braced temporary"
  return ""
}
# Each co_await of line `k`, read on over the next lines until its expression ends.
function checkLine(k,    text, j, offset, at, before, expression, what) {
  text = lines[k]
  for (j = k + 1; j <= count && j <= k + 30; j++) text = text " " lines[j]
  offset = 0
  while ((at = match(substr(text, offset + 1), /co_await([^A-Za-z0-9_]|$)/)) > 0 && offset + at <= length(lines[k])) {
    at += offset; offset = at + 7
    before = substr(text, 1, at - 1)
    if (before ~ /[A-Za-z0-9_]$/ || before ~ /operator[ \t]*$/) continue
    expression = awaited(text, at + 8)
    gsub(/[ \t]+/, " ", expression)
    what = holdsTemporary(expression)
    if (what != "") {
      printf "%s:%d: co_await holds %s; name it first:%s\n", file, k, what, substr(expression, 1, 140) > "/dev/stderr"
      found = 1
    }
  }
}
function checkFile(    k) {
  for (k = 1; k <= count; k++) if (index(lines[k], "co_await") > 0) checkLine(k)
  count = 0; inComment = 0
}
FNR == 1 && NR > 1 { checkFile() }
{ lines[++count] = stripped($0); file = FILENAME }
END { if (count > 0) checkFile(); exit found }
' || status=1
exit $status
