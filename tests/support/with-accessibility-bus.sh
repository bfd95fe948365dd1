#!/bin/sh
# Runs a command on a private X display with a private session bus and the accessibility bus on it,
# as a desktop where a screen reader runs has them; Qt's bridge to that bus is turned on.
#
#     with-accessibility-bus.sh COMMAND [ARG...]
#
# Needs xvfb-run, dbus-run-session and at-spi2-core.
set -eu
if [ -z "${QUELGEN_A11Y_INNER:-}" ]; then
    export QUELGEN_A11Y_INNER=1
    exec dbus-run-session -- xvfb-run -a "$0" "$@"
fi
# The accessibility bus must be up before the program starts, or the program never finds it.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
tries=0
until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null |
    grep -q unix:; do
    tries=$((tries + 1))
    if [ $tries -gt 600 ]; then
        echo "with-accessibility-bus.sh: the accessibility bus did not come up" >&2
        exit 1
    fi
    sleep 0.1
done
# A listener to every key, as a screen reader is, so that the program's bridge holds keys back.
fifo=$(mktemp -u)
mkfifo "$fifo"
/usr/bin/python3 "$(dirname "$0")/keylistener.py" >"$fifo" &
listener=$!
trap 'kill $launcher $listener 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r ready <"$fifo"
[ "$ready" = listening ] || { echo "with-accessibility-bus.sh: the key listener did not start" >&2; exit 1; }
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
