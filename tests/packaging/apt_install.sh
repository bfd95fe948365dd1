#!/usr/bin/env bash
# Installs the package with apt as a user would, starts the installed program on a virtual display,
# and purges it again. It changes the whole machine, so it runs only in a throwaway root made for the
# run (scripts/test-fresh-root.sh sets QUELGEN_THROWAWAY_ROOT=1); anywhere else it reports itself
# skipped (status 77).
#
#     tests/packaging/apt_install.sh DEB_DIR
set -euo pipefail
if [ "${QUELGEN_THROWAWAY_ROOT:-}" != 1 ] || [ "$(id -u)" -ne 0 ]; then
    echo "skipped: installs and purges a package, which only a throwaway root as root may do"
    exit 77
fi
fail() {
    echo "apt_install.sh: $*" >&2
    exit 1
}
debs=("$1"/quelgen_*.deb)
[ -f "${debs[0]}" ] || fail "no quelgen_*.deb in $1"
deb=$(realpath "${debs[0]}")
export DEBIAN_FRONTEND=noninteractive
! dpkg-query -W quelgen >/dev/null 2>&1 || fail "quelgen is already installed; this root is not fresh"

# apt brings in every dependency the package names.
apt-get install -y -q --no-install-recommends "$deb" || fail "apt-get could not install $deb"
[ "$(dpkg-query -W -f='${Status}' quelgen)" = "install ok installed" ] || fail "quelgen is not installed"
mapfile -t listed < <(dpkg -L quelgen)

# The installed program shows its splash (662 x 298 pixels, WM_CLASS quelGen) on a virtual display.
# It starts as the desktop's menu would start it: the suite's own QT_QPA_PLATFORM=offscreen and any
# Wayland session of the caller are not the user's.
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$0" & program=$!
    deadline=$((SECONDS + 60))
    while ((SECONDS < deadline)); do
        if xwininfo -root -tree | grep "\"quelGen\")" | grep -q " 662x298+"; then
            kill $program; wait $program 2>/dev/null; exit 0
        fi
        kill -0 $program 2>/dev/null || { wait $program; echo "quelgen ended with status $?" >&2; exit 1; }
        sleep 0.2
    done
    xwininfo -root -tree >&2
    kill $program; echo "no splash window within 60 s" >&2; exit 1' /usr/bin/quelgen ||
    fail "the installed program did not show its splash"

# Purging removes every file dpkg listed, and nothing of the program's stays under /usr, /etc or /var.
apt-get purge -y -q quelgen || fail "apt-get purge failed"
left=()
for path in "${listed[@]}"; do
    [ -f "$path" ] && left+=("$path")
done
while IFS= read -r path; do left+=("$path"); done < <(find /usr /etc /var -iname '*quelgen*' 2>/dev/null)
((${#left[@]} == 0)) || fail "left after purge: ${left[*]}"
echo "installed with its dependencies, started, and purged without a trace"
