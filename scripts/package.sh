#!/usr/bin/env bash
# Builds quelGen's Debian package with Debian's hardening flags and checks that it names the
# libraries the program needs.
#
#     scripts/package.sh [build-dir [output-dir]]
#
# build-dir defaults to build-deb/ in the source tree (the program alone, no tests), output-dir to
# build-dir. It installs what is missing the way setup.sh does (dpkg-dev and file for the package's
# dependencies), builds with dpkg-buildflags' CPPFLAGS, CXXFLAGS and LDFLAGS, and runs CPack. It fails,
# and leaves no package, when the dependencies cannot be worked out. QUELGEN_MAINTAINER="Name <address>"
# sets the package's maintainer (docs/packaging.md). The files in the package are dated from the
# changelog's latest entry unless SOURCE_DATE_EPOCH is set. Prints the package's path last.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath -m "${1:-$root/build-deb}")"
out="$(realpath -m "${2:-$build}")"
say() { echo "package.sh: $*" >&2; }

"$root/scripts/setup.sh" --package
for tool in dpkg-buildflags dpkg-shlibdeps file; do
    if ! command -v "$tool" >/dev/null; then
        say "$tool is missing, so the package's dependencies cannot be worked out; install dpkg-dev and file"
        exit 1
    fi
done

# The package's file dates are the release date, the changelog's latest entry, so that one commit
# gives the same bytes wherever and whenever it is built; a caller's SOURCE_DATE_EPOCH wins.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    released=$(sed -n 's/^ -- .*  \([A-Z][a-z][a-z], .*\)$/\1/p' "$root/packaging/changelog.in" | head -n 1)
    # date(1) reads an empty date as today.
    if [ -z "$released" ] || ! SOURCE_DATE_EPOCH=$(date -u -d "$released" +%s 2>/dev/null); then
        say "packaging/changelog.in: the latest entry's date '$released' cannot be read"
        exit 1
    fi
    export SOURCE_DATE_EPOCH
fi

# The flags Debian builds its packages with (stack protector, fortify, relro; format checks). They
# map the folder they are asked from, the source tree, to "." in the debugging information.
cd "$root"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
maintainer=()
[ -z "${QUELGEN_MAINTAINER:-}" ] || maintainer=(-DQUELGEN_MAINTAINER="$QUELGEN_MAINTAINER")
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUELGEN_WITH_TESTS=OFF -DQUELGEN_WITH_TOOLS=OFF -DQUELGEN_WITH_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" "${maintainer[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target quelgen

mkdir -p "$out"
rm -f "$out"/quelgen_*.deb
if ! (cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1); then
    cat "$out/cpack.log" >&2
    say "CPack failed"
    exit 1
fi
debs=("$out"/quelgen_*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    cat "$out/cpack.log" >&2
    say "expected one quelgen_*.deb in $out"
    exit 1
fi
deb=${debs[0]}

# CPack carries on with "Using only user-provided dependencies" when dpkg-shlibdeps finds nothing;
# a package that names no C++ runtime or Qt library would install and then not start.
depends=$(dpkg-deb --field "$deb" Depends)
if grep -q "only user-provided dependencies" "$out/cpack.log" ||
    ! grep -q 'libstdc++6' <<<"$depends" || ! grep -q 'libqt6widgets6' <<<"$depends"; then
    rm -f "$deb"
    cat "$out/cpack.log" >&2
    say "the package's library dependencies could not be worked out (Depends: $depends); no package made"
    exit 1
fi
echo "$deb"
