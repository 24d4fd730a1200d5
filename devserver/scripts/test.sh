#!/usr/bin/env bash
# Installs the devserver's packages when needed, typechecks, lints, checks the formatting,
# runs its tests and ends with one "N passed, N failed" line. The tests start their own
# instances on 127.0.0.1 with ports of their own.
set -uo pipefail

dir=$(cd "$(dirname "$0")/.." && pwd)
cd "$dir"

if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund || { echo "0 passed, 1 failed"; exit 1; }
fi

passed=0
failed=0

echo "== devserver: typecheck"
if node_modules/.bin/tsc --noEmit; then passed=$((passed + 1)); else failed=$((failed + 1)); fi

echo "== devserver: lint"
if node_modules/.bin/eslint --max-warnings 0 .; then passed=$((passed + 1)); else failed=$((failed + 1)); fi

echo "== devserver: format"
if node_modules/.bin/prettier --check .; then passed=$((passed + 1)); else failed=$((failed + 1)); fi

echo "== devserver: tests"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
node --import tsx --test --test-reporter=spec --test-reporter-destination=stdout \
  --test-reporter=tap --test-reporter-destination="$log" test/*.test.ts
# A run that reports no counts counts as one failure, so a broken layer cannot pass by silence.
pass=$(sed -nE 's/^# pass ([0-9]+)$/\1/p' "$log" | tail -n 1)
fail=$(sed -nE 's/^# fail ([0-9]+)$/\1/p' "$log" | tail -n 1)
if [ -z "$pass" ] || [ -z "$fail" ]; then
  failed=$((failed + 1))
else
  passed=$((passed + pass))
  failed=$((failed + fail))
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
