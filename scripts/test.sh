#!/usr/bin/env bash
# Runs every test layer and ends with one "N passed, N failed" line summing them.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/shell/build"
passed=0
failed=0
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# Adds the counts of one ctest run to the totals; a run that reports nothing counts
# as one failure, so a broken layer cannot pass by silence.
count_ctest() {
  local log=$1 line total bad
  line=$(grep -E '[0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
  if [ -z "$line" ]; then
    failed=$((failed + 1))
    return
  fi
  bad=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<<"$line")
  total=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/' <<<"$line")
  passed=$((passed + total - bad))
  failed=$((failed + bad))
}

# Adds the counts of a layer that ends with its own "N passed, N failed" line.
count_summary() {
  local line
  line=$(grep -E '^[0-9]+ passed, [0-9]+ failed' "$1" | tail -n 1)
  if [ -z "$line" ]; then
    failed=$((failed + 1))
    return
  fi
  passed=$((passed + $(sed -E 's/^([0-9]+) passed.*/\1/' <<<"$line")))
  failed=$((failed + $(sed -E 's/^[0-9]+ passed, ([0-9]+) failed.*/\1/' <<<"$line")))
}

echo "== format"
if (cd "$root" && git ls-files 'shell/*.cpp' 'shell/*.hpp' | xargs clang-format --dry-run --Werror); then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi

echo "== shell: core (no display)"
(cd "$build" && ctest -L core --output-on-failure) 2>&1 | tee "$logs/core.log"
count_ctest "$logs/core.log"

echo "== shell: updater against a loopback HTTPS feed"
(cd "$build" && ctest -L net --output-on-failure) 2>&1 | tee "$logs/net.log"
count_ctest "$logs/net.log"

echo "== shell: real windows (Xvfb, private session bus)"
(cd "$build" && NO_AT_BRIDGE=1 dbus-run-session -- \
  xvfb-run -a -s "-screen 0 1600x900x24" ctest -L gui --output-on-failure) 2>&1 |
  grep -v -e '^dbus-daemon\[' -e 'SpiRegistry daemon' | tee "$logs/gui.log"
count_ctest "$logs/gui.log"

echo "== devserver (typecheck and tests against loopback instances)"
"$root/devserver/scripts/test.sh" 2>&1 | tee "$logs/devserver.log"
count_summary "$logs/devserver.log"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
