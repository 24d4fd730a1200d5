#!/usr/bin/env bash
# Builds the shell and the baselines in Release, measures the asset table's lookups,
# then the start-up of the shell and the baseline under a private X server and
# session bus.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/shell/bench/build"

cmake -S "$root/shell" -B "$build" -DCMAKE_BUILD_TYPE=Release -DHV_BUILD_BENCH=ON -DHV_BUILD_TESTS=OFF -DHV_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target halvenrod-test-shell hv-bench-minimal hv-bench-assets

"$build/bench/hv-bench-assets"
echo

# The private bus daemon's chatter about activating the accessibility bus is dropped.
NO_AT_BRIDGE=1 dbus-run-session -- xvfb-run -a -s "-screen 0 1600x900x24" \
  /usr/bin/python3 "$root/shell/bench/startup.py" "$build/halvenrod-test-shell" "$build/bench/hv-bench-minimal" "$@" \
  2>&1 | grep -v -e '^dbus-daemon\[' -e 'SpiRegistry daemon'

NO_AT_BRIDGE=1 dbus-run-session -- xvfb-run -a -s "-screen 0 1600x900x24" \
  /usr/bin/python3 "$root/shell/bench/bridge.py" "$build/halvenrod-test-shell" "$build/test-tls" \
  2>&1 | grep -v -e '^dbus-daemon\[' -e 'SpiRegistry daemon'
