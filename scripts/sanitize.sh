#!/usr/bin/env bash
# Builds quelGen and its tests with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan
# and runs the whole suite there, headless. Any leak of ours, undefined behaviour or use after free
# fails the run; leaks inside system libraries are suppressed by tests/sanitizer-suppressions/lsan.supp.
# Arguments go to ctest (for example -R robustness).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-asan"
suppressions="$root/tests/sanitizer-suppressions"

sanitizers="-fsanitize=address,undefined"
cmake -S "$root" -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build "$build" -j"$(nproc)"

export ASAN_OPTIONS="halt_on_error=1:print_stacktrace=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
cd "$build"
# The real-display test runs the unchanged program and is left to the normal pass.
ctest --output-on-failure -j"$(nproc)" -LE desktop "$@"
