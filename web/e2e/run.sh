#!/usr/bin/env bash
# Runs the end-to-end tests: starts the devserver on 127.0.0.1 (http, test mode, a
# free port) over web/dist-e2e, builds the application there in test mode (with the kit's
# gallery, which the production build in web/dist never carries) pointed at that
# devserver, runs Playwright on Debian's chromium against it, stops the devserver by its
# pid, and ends with one "N passed, N failed" line.
# A run that cannot start prints no such line and exits non-zero.
set -uo pipefail

web=$(cd "$(dirname "$0")/.." && pwd)
devserver="$web/../devserver"
artifacts="$web/e2e/artifacts"

if [ ! -f "$web/dist/index.html" ]; then
  echo "e2e: no web build in $web/dist (run npm run build)" >&2
  exit 1
fi
if [ ! -x "$devserver/node_modules/.bin/tsx" ]; then
  echo "e2e: the devserver's packages are missing (npm ci in devserver/)" >&2
  exit 1
fi

mkdir -p "$artifacts"
pids=()
stop() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
}
trap stop EXIT
trap 'exit 130' INT TERM

# shellcheck source=SCRIPTDIR/../../scripts/devserver-launch.sh
source "$web/../scripts/devserver-launch.sh"

# start_devserver WEB_ROOT LOG: starts a devserver over WEB_ROOT and sets $url.
start_devserver() {
  local root=$1 log=$2 pid
  devserver_start "$log" --http --host 127.0.0.1 --port 0 --test --web "$root"
  pid=$DEVSERVER_PID
  pids+=("$pid")
  devserver_await_url "$log"
  url=$DEVSERVER_URL
  if [ -z "$url" ]; then
    echo "e2e: the devserver did not start:" >&2
    cat "$log" >&2
    exit 1
  fi
  echo "e2e: devserver $url over $root (pid $pid)"
}

# The devserver reads its files per request, so it can start over the empty directory
# and serve the build made for its address.
rm -rf "$web/dist-e2e" && mkdir -p "$web/dist-e2e"
start_devserver "$web/dist-e2e" "$artifacts/devserver.log"
app_url=${url%/}
host=${app_url#http://}
cd "$web" || exit 1
if ! VITE_API_ORIGIN="$app_url/" VITE_SUBSCRIPTION_URL="ws://$host/" VITE_COLLABORATION_BASE="ws://$host/" \
  VITE_CDN_BASE="$app_url/cdn/" node_modules/.bin/vite build --mode test --outDir dist-e2e \
  --logLevel error >"$artifacts/e2e-build.log" 2>&1; then
  echo "e2e: the test build failed:" >&2
  cat "$artifacts/e2e-build.log" >&2
  exit 1
fi
gallery_url=$app_url

cd "$web" || exit 1
report="$artifacts/report.json"
rm -f "$report"
E2E_DEVSERVER_URL="$app_url" E2E_GALLERY_URL="$gallery_url" node_modules/.bin/playwright test "$@"
status=$?

# Playwright's JSON report gives the counts; a run that leaves none, or fails with no
# failed test in it (an error outside the tests), counts as one more failure.
if ! counts=$(node -e 'const s = require(process.argv[1]).stats;
  console.log(s.expected + s.flaky, s.unexpected, s.skipped)' "$report" 2>/dev/null); then
  echo "e2e: Playwright left no report" >&2
  exit 1
fi
read -r passed failed skipped <<<"$counts"
if [ "$passed" -eq 0 ] && [ "$failed" -eq 0 ]; then failed=1; fi
if [ "$status" -ne 0 ] && [ "$failed" -eq 0 ]; then failed=1; fi

# The same build in the desktop shell, when the caller names the shell's test build
# (scripts/test.sh does): its cases labelled "frame" open this devserver's pages.
if [ -n "${HV_SHELL_BUILD:-}" ]; then
  echo "e2e: the web application in the desktop shell"
  cp "$web/e2e/shell-sign-in.html" "$web/dist-e2e/shell-sign-in.html"
  shell_log="$artifacts/shell-frame.log"
  (cd "$HV_SHELL_BUILD" && E2E_DEVSERVER_URL="$app_url" NO_AT_BRIDGE=1 dbus-run-session -- \
    xvfb-run -a -s "-screen 0 1600x900x24" ctest -L frame --output-on-failure) 2>&1 |
    grep -v -e '^dbus-daemon\[' -e 'SpiRegistry daemon' | tee "$shell_log"
  line=$(grep -E '[0-9]+ tests failed out of [0-9]+' "$shell_log" | tail -n 1)
  if [ -z "$line" ]; then
    failed=$((failed + 1))
  else
    bad=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<<"$line")
    total=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
    [ "$bad" -ne 0 ] && status=1
  fi
  mkdir -p "$artifacts/screenshots"
  for shot in web-app-frame.png web-app-board-drag.png; do
    [ -f "$HV_SHELL_BUILD/$shot" ] && cp "$HV_SHELL_BUILD/$shot" "$artifacts/screenshots/"
  done
fi
echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ] && [ "$status" -eq 0 ]
