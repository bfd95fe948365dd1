#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless, then again under the sanitizers.
#
#     scripts/test.sh [--no-sanitize]
#
# --no-sanitize leaves out the second, sanitizer pass, for a quicker run while developing; CI runs
# both on this machine.
set -euo pipefail
sanitize=1
for arg in "$@"; do
    case "$arg" in
    --no-sanitize) sanitize=0 ;;
    *)
        echo "usage: $0 [--no-sanitize]" >&2
        exit 2
        ;;
    esac
done
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" "$root/build"
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
echo "test.sh: build and first pass done after $SECONDS s"
# The same suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
if ((sanitize)); then
    "$root/scripts/sanitize.sh"
    echo "test.sh: sanitizer pass done after $SECONDS s"
else
    echo "test.sh: sanitizer pass left out (--no-sanitize)"
fi
