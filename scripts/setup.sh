#!/usr/bin/env bash
# Installs the Debian packages the build and tests need (only those missing), then configures and
# builds into the folder given as $1 (default: build). Sourced by run.sh and test.sh.
set -euo pipefail

packages=(g++ make cmake qt6-base-dev fonts-liberation fonts-dejavu-core xvfb xauth appstream desktop-file-utils dpkg-dev file)
# The real-display test: window manager, X tools, screen grabs, the accessibility bus and its bindings.
packages+=(openbox xdotool wmctrl x11-utils imagemagick dbus dbus-x11 at-spi2-core python3 python3-gi python3-pyatspi gir1.2-atspi-2.0)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
