#!/usr/bin/env bash
# Runs the README's test command on a freshly debootstrapped Debian root, the way a new user on that
# release would meet the project.
#
#     scripts/test-fresh-root.sh SUITE [test.sh arguments...]     e.g.  scripts/test-fresh-root.sh trixie
#
# It needs root (debootstrap, chroot and mounts; it re-runs itself through sudo when not root) and
# network access to a Debian mirror (MIRROR, else the first one in this machine's apt sources, else
# deb.debian.org). It clones the committed state of this checkout (HEAD; uncommitted changes are not
# tested), debootstraps a minimal SUITE root in a scratch folder under TMPDIR (default /tmp), mounts
# /proc, /dev (with /dev/pts) and a fresh /tmp inside it, and runs ./scripts/test.sh there as root with a clean
# environment and QUELGEN_THROWAWAY_ROOT=1. Whatever happens, it ends what it started inside the root,
# unmounts, and removes the scratch folder (KEEP_ROOT=1 keeps it, unmounted, for a look afterwards). TIMEOUT_S (default 5400)
# bounds the test command. The exit status is test.sh's (124 on time-out), 2 when the root could not be
# made.
set -euo pipefail

if (($# < 1)); then
    echo "usage: $0 SUITE [test.sh arguments...]" >&2
    exit 2
fi
suite=$1
shift
if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=MIRROR,TMPDIR,KEEP_ROOT,TIMEOUT_S "$0" "$suite" "$@"
fi

project="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
limit=${TIMEOUT_S:-5400}
say() { echo "test-fresh-root.sh: $*" >&2; }

mirror=${MIRROR:-}
[ -n "$mirror" ] || mirror=$(awk '/^URIs:/{print $2; exit}' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
[ -n "$mirror" ] || mirror=$(awk '/^deb /{print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian

work=$(mktemp -d "${TMPDIR:-/tmp}/quelgen-$suite.XXXXXX")
root=$work/root
mounted=()
run=

# Processes still running inside the root keep its mounts busy; they were started by this run.
end_processes_in_root() {
    local signal=$1 pid found=1
    for link in /proc/[0-9]*/root; do
        pid=${link#/proc/}
        pid=${pid%/root}
        if [ "$(readlink "$link" 2>/dev/null)" = "$root" ]; then
            kill "-$signal" "$pid" 2>/dev/null || true
            found=0
        fi
    done
    return $found
}

cleanup() {
    local status=$? i m
    trap - EXIT INT TERM HUP
    # timeout passes the signal on to the whole test run.
    [ -z "$run" ] || kill -TERM "$run" 2>/dev/null || true
    if end_processes_in_root TERM; then
        for ((i = 0; i < 50; i++)); do
            end_processes_in_root 0 || break
            sleep 0.1
        done
        end_processes_in_root KILL || true
    fi
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        m=${mounted[i]}
        umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || say "could not unmount $m"
    done
    # Never remove anything while a mount (such as the host's /dev) is still below the root.
    if findmnt -rn -o TARGET | grep -q "^$root/"; then
        say "mounts remain below $root; it is left in place"
    elif [ "${KEEP_ROOT:-0}" = 1 ]; then
        say "root kept in $root"
    else
        rm -rf --one-file-system "$work"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap >/dev/null

start=$(date +%s)
say "debootstrapping Debian $suite from $mirror into $root"
if ! debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$work/debootstrap.log" 2>&1; then
    tail -n 20 "$work/debootstrap.log" >&2
    say "debootstrap failed"
    exit 2
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
git clone -q "$project" "$root/root/project"

mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount --bind /dev "$root/dev" && mounted+=("$root/dev")
# Pseudo-terminals too, as every machine has them (the screen reader test reads through one).
mount --bind /dev/pts "$root/dev/pts" && mounted+=("$root/dev/pts")
mount -t tmpfs tmpfs "$root/tmp" && mounted+=("$root/tmp")
ready=$(date +%s)
say "root ready after $((ready - start)) s; running ./scripts/test.sh $*"

# In the background, so that a signal to this script is handled at once rather than after the run.
status=0
# QUELGEN_THROWAWAY_ROOT lets the tests that change the whole machine (installing and purging the
# package with apt) run here; everywhere else they report themselves skipped.
timeout "$limit" chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb QUELGEN_THROWAWAY_ROOT=1 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c 'cd /root/project && exec ./scripts/test.sh "$@"' test.sh "$@" </dev/null &
run=$!
wait "$run" || status=$?
run=
done_at=$(date +%s)
say "Debian $suite: test.sh exited $status after $((done_at - ready)) s ($((done_at - start)) s in all)"
exit "$status"
