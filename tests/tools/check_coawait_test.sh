#!/usr/bin/env bash
# The co_await source check against a table of awaited expressions: each line marked "flag" must be reported, by
# its line number, and no other.
set -euo pipefail
check=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/core"

cat > "$dir/core/Sample.cpp" <<'SAMPLE'
Task<> Sample() {
    co_await WaitUntil([] { return false; });                      // flag: a lambda
    co_await WaitUntil([weak]() { return weak.expired(); }, token); // flag: a lambda with captures
    co_await Run(std::string(name));                               // flag: a constructed string
    co_await Show(fmt::format("+{0}", score));                     // flag: a formatted string
    co_await Await(std::vector<std::shared_ptr<Item>>{});          // flag: a constructed container
    co_await Attack(std::make_shared<Hit>(2));                     // flag: a made object
    co_await Delay(1000, {});                                      // flag: a braced argument
    co_await Move(Position{1.0f, 2});                              // flag: a braced temporary
    co_await Race(first,
                  [] { return 1; });                               // flag: spread over two lines
    co_await WaitUntil(isReady, token);
    co_await items[index];
    co_await tasks[0](value);
    co_await Delay(ms, _destroyed.Token());
    co_await Load(std::move(scene));
    co_await std::suspend_always{};
    const auto result = co_await handler->HandleAsync(item);
    co_return co_await Spawn(setups);
    // co_await Run([] {});
    const char* text = "co_await Run([] {});";
    /* co_await Run(std::string()); */
}
auto operator co_await() && { return Awaiter{std::move(_state)}; }
SAMPLE

expected="2 3 4 5 6 7 8 9 10"
found=$("$check" "$dir" 2>&1 >/dev/null | sed -n 's/^core\/Sample\.cpp:\([0-9]*\):.*/\1/p' | tr '\n' ' ' | sed 's/ $//') || true
if [ "$found" != "$expected" ]; then
  echo "flagged lines: '$found', expected: '$expected'" >&2
  exit 1
fi
if "$check" "$dir" 2>/dev/null; then
  echo "the check passed a tree with offenders" >&2
  exit 1
fi
