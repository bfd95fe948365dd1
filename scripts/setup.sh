#!/usr/bin/env bash
# Makes sure the Debian packages that building and testing quelGen need are there, then configures
# (RelWithDebInfo) and builds quelGen and its tests.
#
#     scripts/setup.sh [--run | --package] [build-dir]      build-dir defaults to build/ in the source tree
#
# With --run only the packages that building and running need are installed, and only the program
# is built. With --package the packages that building the Debian package needs are installed, and
# nothing is built (scripts/package.sh builds).
#
# Run it, do not source it; run.sh and test.sh run it with their build folder. When every package
# is installed it neither calls sudo nor apt-get. Missing ones are installed with apt-get, through
# sudo when not root. When it cannot install them (no apt-get, or neither root nor sudo) or apt-get
# fails, it names on standard error what to install and builds anyway.
if [[ "${BASH_SOURCE[0]}" != "$0" ]]; then
    echo "setup.sh: run it as scripts/setup.sh [build-dir], do not source it" >&2
    return 1
fi
set -euo pipefail

mode=test
case "${1:-}" in
--run | --package)
    mode=${1#--}
    shift
    ;;
esac

# Building and running: compiler, CMake, Qt, the fonts the windows are laid out for, and a virtual
# X display for machines without one.
run_packages=(g++ make cmake qt6-base-dev libxcb1-dev fonts-liberation fonts-dejavu-core xvfb xauth)

# The Debian package: CPack's dependency finder (dpkg-shlibdeps) and the `file` it runs.
package_packages=(dpkg-dev file)

# Testing. The packaging checks: metadata validators, and hardening-check for the packaged program.
test_packages=("${package_packages[@]}" appstream desktop-file-utils devscripts)
# The real-display test: window manager, X tools, screen grabs, the accessibility bus and its bindings.
test_packages+=(openbox xdotool wmctrl x11-utils imagemagick dbus dbus-x11 at-spi2-core python3 python3-gi python3-pyatspi gir1.2-atspi-2.0)
# The screen reader test: Orca (its recommends would bring a whole desktop's worth of speech).
test_packages+=(orca)
# Debian's package checker, which the packaging test runs on the .deb.
test_packages+=(lintian)
# The GNOME session test: GNOME's compositor with XWayland, and Qt's Wayland plugin that the test
# runs once with and once hidden. qtpaths6 tells it where Qt keeps its plugins.
test_packages+=(mutter xwayland qt6-wayland qt6-base-dev-tools)
# The KDE Plasma session test: KDE's compositor alone (with recommends it would pull in the desktop).
test_packages+=(kwin-wayland)

packages=("${run_packages[@]}")
case $mode in
package) packages+=("${package_packages[@]}") ;;
test) packages+=("${test_packages[@]}") ;;
esac

say() { echo "setup.sh: $*" >&2; }

missing=()
if command -v dpkg-query >/dev/null; then
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
else
    say "no dpkg-query, so the packages cannot be checked; these Debian packages (or your system's"
    say "equivalents) are needed: ${packages[*]}"
fi

if ((${#missing[@]})); then
    why=""
    sudo=()
    if ! command -v apt-get >/dev/null; then
        why="apt-get is not available"
    elif [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null; then
            sudo=(sudo)
        else
            why="not running as root and sudo is not available"
        fi
    fi
    if [ -z "$why" ]; then
        echo "Installing: ${missing[*]}"
        apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q)
        "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${missing[@]}" ||
            why="apt-get failed"
    fi
    if [ -n "$why" ]; then
        say "cannot install the missing packages ($why). Install them as root with:"
        say "    apt-get install ${missing[*]}"
        say "Building anyway; the build or some tests fail without them."
    fi
fi

[ "$mode" != package ] || exit 0
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ "$mode" = run ]; then
    cmake --build "$build" -j"$(nproc)" --target quelgen
else
    cmake --build "$build" -j"$(nproc)"
fi
