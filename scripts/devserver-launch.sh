# shellcheck shell=bash
# Sourced by the scripts that start a devserver of their own. Two steps, so that the caller
# can hand the pid to its trap before the wait, and a Ctrl-C during the wait still stops it:
#
#   devserver_start LOG [ARGUMENT...]   starts devserver/src/main.ts with the arguments in
#                                       the background, output in LOG; sets DEVSERVER_PID.
#   devserver_await_url LOG             waits up to 30 s for the "devserver listening on"
#                                       line in LOG and sets DEVSERVER_URL to its address;
#                                       fails, with DEVSERVER_URL empty, when the process
#                                       ends or the time runs out first (the caller says so
#                                       and shows the log).

devserver_start() {
  local log=$1 dir
  shift
  dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/devserver"
  (cd "$dir" && exec node --import tsx src/main.ts "$@") >"$log" 2>&1 &
  DEVSERVER_PID=$!
  DEVSERVER_URL=""
}

devserver_await_url() {
  local log=$1 _
  DEVSERVER_URL=""
  for _ in $(seq 1 300); do
    DEVSERVER_URL=$(sed -nE 's/^devserver listening on (https?:\/\/[^ ]+).*/\1/p' "$log" | head -n 1)
    [ -n "$DEVSERVER_URL" ] && return 0
    kill -0 "$DEVSERVER_PID" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
