#!/usr/bin/env bash
# Runs `npm ci` in each directory given (relative to the repository root) whose
# node_modules are missing or were installed from another package-lock.json, so a
# prepared checkout pays nothing. A stamp in node_modules records the lock file's hash.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
for dir in "$@"; do
  stamp="$root/$dir/node_modules/.lock-sha256"
  lock_sum=$(sha256sum "$root/$dir/package-lock.json" | cut -d' ' -f1)
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$lock_sum" ]; then
    continue
  fi
  echo "npm ci in $dir/"
  (cd "$root/$dir" && npm ci --no-audit --no-fund)
  echo "$lock_sum" >"$stamp"
done
