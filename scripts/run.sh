#!/usr/bin/env bash
# Installs what is missing, builds, and starts quelGen.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" --run "$root/build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting quelGen on a virtual X display (xvfb-run)."
    echo "Nothing of it can be seen from here; press Ctrl+C to end it."
    exec xvfb-run -a "$root/build/quelgen"
fi
exec "$root/build/quelgen"
