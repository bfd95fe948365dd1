#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless, then again under the sanitizers.
#
#     scripts/test.sh [--no-sanitize]
#
# --no-sanitize skips the second pass, for a quicker run while developing; CI always runs both.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sanitize=true
if [ "${1:-}" = "--no-sanitize" ]; then
    sanitize=false
fi
"$root/scripts/setup.sh" "$root/build"
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
if $sanitize; then
    # The same suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
    "$root/scripts/sanitize.sh"
else
    echo "test.sh: the sanitizer pass was skipped (--no-sanitize)"
fi
