#!/usr/bin/env bash
# Runs every test layer and ends with one "N passed, N failed" line summing them.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/shell/build"
passed=0
failed=0
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# The names of what failed, repeated just above the last line: CI shows the end of the run.
failures="$logs/failures"
: >"$failures"

# Counts one failure and names it for that list.
fail_with() {
  failed=$((failed + 1))
  echo "$1" >>"$failures"
}

# Names the failed cases of a ctest run.
ctest_failures() {
  sed -nE 's/^[[:space:]]*[0-9]+ - (.*)$/shell: \1/p' "$1" >>"$failures"
}

# Adds the counts of one ctest run to the totals; a run that reports nothing counts
# as one failure, so a broken layer cannot pass by silence.
count_ctest() {
  local log=$1 line total bad
  line=$(grep -E '[0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
  if [ -z "$line" ]; then
    fail_with "shell: no counts in $(basename "$log")"
    return
  fi
  bad=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<<"$line")
  total=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/' <<<"$line")
  passed=$((passed + total - bad))
  failed=$((failed + bad))
  ctest_failures "$log"
}

# Adds the counts of a layer that ends with its own "N passed, N failed" line.
count_summary() {
  local line
  line=$(grep -E '^[0-9]+ passed, [0-9]+ failed' "$1" | tail -n 1)
  if [ -z "$line" ]; then
    fail_with "no counts in $(basename "$1")"
    return
  fi
  passed=$((passed + $(sed -E 's/^([0-9]+) passed.*/\1/' <<<"$line")))
  failed=$((failed + $(sed -E 's/^[0-9]+ passed, ([0-9]+) failed.*/\1/' <<<"$line")))
}

echo "== format"
if (cd "$root" && git ls-files 'shell/*.cpp' 'shell/*.hpp' | xargs clang-format --dry-run --Werror); then
  passed=$((passed + 1))
else
  fail_with "format: clang-format"
fi

echo "== shell: core (no display)"
(cd "$build" && ctest -L core --output-on-failure) 2>&1 | tee "$logs/core.log"
count_ctest "$logs/core.log"

echo "== shell: updater against a loopback HTTPS feed"
(cd "$build" && ctest -L net --output-on-failure) 2>&1 | tee "$logs/net.log"
count_ctest "$logs/net.log"

echo "== shell: build configurations (scratch cmake runs)"
(cd "$build" && ctest -L build --output-on-failure) 2>&1 | tee "$logs/build.log"
count_ctest "$logs/build.log"

web_ready=1
web_built=0
# npm ci only when the modules are missing or were installed from another lock file;
# the devserver's too, since a web test starts one. Before the real windows: their
# bridge pages load the web application's bridge script, built from web/.
"$root/scripts/npm-deps.sh" web devserver || { fail_with "npm dependencies"; web_ready=0; }

echo "== shell: real windows (Xvfb, private session bus)"
(cd "$build" && NO_AT_BRIDGE=1 dbus-run-session -- \
  xvfb-run -a -s "-screen 0 1600x900x24" ctest -L gui --output-on-failure) 2>&1 |
  grep -v -e '^dbus-daemon\[' -e 'SpiRegistry daemon' | tee "$logs/gui.log"
count_ctest "$logs/gui.log"

echo "== web: typecheck, lint, build, unit tests"
web="$root/web"
# Counts one check of the web layer: a failing command is one failure (and fails the call).
web_check() {
  if (cd "$web" && "$@"); then passed=$((passed + 1)); else
    fail_with "web: $*"
    return 1
  fi
}
if [ "$web_ready" -eq 1 ]; then
  web_check npm run --silent typecheck
  web_check npm run --silent lint
  web_check npm run --silent format:check
  web_check npm run --silent build && web_built=1
  # Vitest's JSON report gives the test counts; a run that leaves none, or fails with
  # no failed test in it, counts as one failure.
  (cd "$web" && node_modules/.bin/vitest run --reporter=default --reporter=json \
    --outputFile.json="$logs/vitest.json")
  vitest_status=$?
  if counts=$(node -e 'const r = require(process.argv[1]);
    console.log(r.numPassedTests, r.numFailedTests)' "$logs/vitest.json" 2>/dev/null); then
    node -e 'for (const file of require(process.argv[1]).testResults) {
      const bad = file.assertionResults.filter((t) => t.status === "failed");
      for (const t of bad) console.log(`web: ${file.name} › ${t.fullName}`);
      if (file.status === "failed" && bad.length === 0) console.log(`web: ${file.name}`);
    }' "$logs/vitest.json" >>"$failures"
    read -r web_passed web_failed <<<"$counts"
    passed=$((passed + web_passed))
    failed=$((failed + web_failed))
    [ "$vitest_status" -ne 0 ] && [ "$web_failed" -eq 0 ] && fail_with "web: vitest failed with no failed test"
  else
    fail_with "web: vitest left no report"
  fi
fi

echo "== devserver (typecheck, lint, format check and tests against loopback instances)"
"$root/devserver/scripts/test.sh" 2>&1 | tee "$logs/devserver.log"
count_summary "$logs/devserver.log"
grep -E '^ *✖ ' "$logs/devserver.log" | grep -v 'failing tests:' | sed -E 's/^ *✖ /devserver: /' | sort -u >>"$failures"

echo "== web: end to end (Playwright on Debian chromium, devserver on loopback)"
# After the web build and the devserver's npm ci above; run.sh starts and stops the
# devserver by its pid. A run that cannot start leaves no counts: one failure.
# It runs only on this run's own build, never on an older dist/.
if [ "$web_built" -eq 1 ]; then
  HV_SHELL_BUILD="$build" "$web/e2e/run.sh" 2>&1 | tee "$logs/e2e.log"
  count_summary "$logs/e2e.log"
  grep -E '^ *✘ ' "$logs/e2e.log" | sed -E 's/^ *✘ +/e2e: /' >>"$failures"
  # The same build's cases in the desktop shell.
  ctest_failures "$logs/e2e.log"
else
  echo "e2e: not run, the web build failed"
  fail_with "e2e: not run, the web build failed"
fi

if [ -s "$failures" ]; then
  echo "== failed"
  cat "$failures"
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
