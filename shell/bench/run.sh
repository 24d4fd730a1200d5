#!/usr/bin/env bash
# Builds the shell and the baseline in Release, then measures their start-up under
# a private X server and session bus.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/shell/bench/build"

# GCC 12 at -O3 raises a false -Wrestrict inside std::string's operator+ (GCC bug
# 105329), which -Werror would turn into a failed build of correct code.
cmake -S "$root/shell" -B "$build" -DCMAKE_BUILD_TYPE=Release -DHV_BUILD_BENCH=ON -DHV_BUILD_TESTS=OFF \
  -DCMAKE_CXX_FLAGS=-Wno-restrict >/dev/null
cmake --build "$build" -j"$(nproc)" --target halvenrod-test-shell hv-bench-minimal

# The private bus daemon's chatter about activating the accessibility bus is dropped.
NO_AT_BRIDGE=1 dbus-run-session -- xvfb-run -a -s "-screen 0 1600x900x24" \
  /usr/bin/python3 "$root/shell/bench/startup.py" "$build/halvenrod-test-shell" "$build/bench/hv-bench-minimal" "$@" \
  2>&1 | grep -v -e '^dbus-daemon\[' -e 'SpiRegistry daemon'
