#!/usr/bin/env bash
# Starts the devserver with demo data on https://localhost:3000 in the background,
# prints the browser address, shows the mail it sends (its log's "mail to" lines), and
# opens the desktop shell on it. The devserver is stopped by its pid when the shell exits
# or on Ctrl-C. `make run` builds first and passes the shell's path.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
shell=$(realpath -e "${1:-$root/shell/build-run/halvenrod}" 2>/dev/null) || shell=""
log="$root/devserver/devserver.log"

if [ -z "$shell" ] || [ ! -x "$shell" ]; then
  echo "run: no shell at ${1:-shell/build-run/halvenrod} (make run builds it)" >&2
  exit 1
fi

pid=""
mail_pid=""
stop() {
  if [ -n "$mail_pid" ]; then
    kill "$mail_pid" 2>/dev/null
    wait "$mail_pid" 2>/dev/null
  fi
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    echo "run: devserver stopped"
  fi
}
trap stop EXIT
trap 'exit 130' INT TERM

# shellcheck source=SCRIPTDIR/devserver-launch.sh
source "$root/scripts/devserver-launch.sh"
devserver_start "$log" --https --host localhost --port 3000 --seed "${DEVSERVER_SEED:-demo}"
pid=$DEVSERVER_PID
devserver_await_url "$log"
url=$DEVSERVER_URL
if [ -z "$url" ]; then
  echo "run: the devserver did not start (is port 3000 taken?):" >&2
  cat "$log" >&2
  exit 1
fi

echo "devserver: $url (pid $pid, log $log)"
echo "Browser address: $url (the certificate is devserver/.cert/localhost.pem; a browser warns about it once)"
echo "Demo accounts: ada@demo.halvenrod.test, ben@demo.halvenrod.test; password halvenrod-demo"
echo "Mail the devserver sends (sign-up codes, reset links) is shown here as it happens."
# Only the mail lines of the log reach this terminal; tail also ends by itself with the
# devserver (--pid), and grep ends when tail does.
tail -n +1 -F --pid="$pid" "$log" 2>/dev/null > >(grep --line-buffered '^mail to ') &
mail_pid=$!
echo "Opening the desktop shell; quit it from its tray menu, or press Ctrl-C here."
cd "$root" || exit 1
"$shell"
