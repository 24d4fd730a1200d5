#!/usr/bin/env bash
# Installs the Debian packages the project builds, runs and tests with, skipping
# those already present so a prepared machine pays nothing.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config
  libgtk-3-dev libwebkit2gtk-4.1-dev libdbusmenu-glib-dev nlohmann-json3-dev
  libsodium-dev libbrotli-dev libsoup-3.0-dev
  libgtest-dev libgmock-dev
  # run: TLS for the web view, the tray fallback for hosts without a notifier watcher
  glib-networking ca-certificates libayatana-appindicator3-1
  # real-window tests: a private X server and session bus, and their D-Bus and X clients
  xvfb xauth dbus-daemon python3 python3-gi gir1.2-glib-2.0 python3-xlib
  python3-dbusmock minisign openssl
  # screenshots of the real-window tests
  imagemagick
  # format check and `make lint`'s C++ checks
  clang-format clang-tidy
  # the end-to-end tests' browser, driven by Playwright
  chromium
  # the web application's build and tests; the machine's nodejs (20.19 or newer) carries npm
  nodejs
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
