#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless, then again under the sanitizers.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" "$root/build"
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
# The same suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
"$root/scripts/sanitize.sh"
