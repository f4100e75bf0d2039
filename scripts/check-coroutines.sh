#!/usr/bin/env bash
# GCC 12 destroys a lambda twice when the lambda is written inside a co_await expression
# (`co_await engine::WaitUntil{[p] { ... }}` frees what the lambda captured twice). Name the
# awaiter first instead: `engine::WaitUntil until{[p] { ... }}; co_await until;`.
# This check fails when such a line appears in the sources.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
hits=$(grep -rnE 'co_await[^;]*\[[^]]*\][[:space:]]*(\([^)]*\))?[[:space:]]*(mutable[[:space:]]*)?(->[^{]*)?\{' \
  "$root/engine" "$root/game" "$root/app" "$root/tests" "$root/bench" --include='*.h' --include='*.cpp' 2>/dev/null)
if [ -n "$hits" ]; then
  echo "A lambda written inside a co_await expression (GCC 12 frees its captures twice); name the awaiter first:"
  echo "$hits"
  exit 1
fi
echo "co_await check: no lambda inside a co_await expression"
