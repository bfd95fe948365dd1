# Looks at the Debian package scripts/package.sh built: its version and maintainer, the libraries it
# depends on, the hardening of the packaged program, the files it installs, and what lintian says.
#   cmake -DDEB_DIR=... [-DSKIP=reason] -DAPP_ID=... -DVERSION=... -DMAINTAINER=... -DCHANGELOG=...
#         -P check_deb.cmake

cmake_minimum_required(VERSION 3.24)
if(SKIP)
    message("packaging test skipped: ${SKIP}")
    return()
endif()
foreach(var DEB_DIR APP_ID VERSION MAINTAINER CHANGELOG)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} not set")
    endif()
endforeach()
foreach(tool dpkg-deb dpkg-query readelf lintian hardening-check gzip)
    string(TOUPPER ${tool} var)
    string(REPLACE "-" "_" var ${var})
    find_program(${var} ${tool})
    if(NOT ${var})
        message(FATAL_ERROR "${tool} not found (packages dpkg, binutils, lintian, devscripts, gzip)")
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/the_deb.cmake)
the_deb(${DEB_DIR} debs)
function(field name var)
    execute_process(COMMAND ${DPKG_DEB} --field ${debs} ${name} OUTPUT_VARIABLE value
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(${var} "${value}" PARENT_SCOPE)
endfunction()

# The version the splash shows, with the changelog's Debian revision.
file(STRINGS ${CHANGELOG} head LIMIT_COUNT 1)
string(REGEX MATCH "-([0-9]+)\\) " revision "${head}")
field(Version deb_version)
if(NOT deb_version STREQUAL "${VERSION}-${CMAKE_MATCH_1}")
    message(FATAL_ERROR "package version ${deb_version} is not ${VERSION}-${CMAKE_MATCH_1}")
endif()
field(Maintainer maintainer)
if(NOT maintainer STREQUAL MAINTAINER)
    message(FATAL_ERROR "package maintainer '${maintainer}' is not '${MAINTAINER}'")
endif()

set(root ${DEB_DIR}/contents)
file(REMOVE_RECURSE ${root})
execute_process(COMMAND ${DPKG_DEB} -x ${debs} ${root} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not unpack ${debs}")
endif()
set(program ${root}/usr/bin/quelgen)

# Every library the packaged program links comes with a dependency on the package that ships it on
# this machine, the Qt libraries first among them; the windows need the font they are laid out for.
field(Depends depends)
string(REGEX REPLACE " *, *" ";" depends "${depends}")
set(depended)
foreach(entry ${depends})
    string(REGEX MATCH "^[a-z0-9.+-]+" name "${entry}")
    list(APPEND depended ${name})
endforeach()
execute_process(COMMAND ${READELF} -d ${program} OUTPUT_VARIABLE dynamic)
string(REGEX MATCHALL "\\(NEEDED\\)[^[]*\\[[^]]+\\]" needed "${dynamic}")
string(REGEX REPLACE "\\(NEEDED\\)[^[]*\\[([^]]+)\\]" "\\1" needed "${needed}")
foreach(soname libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6)
    if(NOT soname IN_LIST needed)
        message(FATAL_ERROR "the packaged program does not link ${soname}; it links ${needed}")
    endif()
endforeach()
foreach(soname ${needed})
    execute_process(COMMAND ${DPKG_QUERY} -S "*/${soname}" OUTPUT_VARIABLE owners RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "no installed package ships ${soname}")
    endif()
    string(REGEX MATCHALL "(^|\n)[a-z0-9.+-]+" owners "${owners}")
    string(REPLACE "\n" "" owners "${owners}")
    set(covered FALSE)
    foreach(owner ${owners})
        if(owner IN_LIST depended)
            set(covered TRUE)
        endif()
    endforeach()
    if(NOT covered)
        message(FATAL_ERROR "the package depends on none of ${owners}, which ship ${soname}; Depends: ${depends}")
    endif()
endforeach()
if(NOT "fonts-liberation" IN_LIST depended)
    message(FATAL_ERROR "the package does not depend on fonts-liberation; Depends: ${depends}")
endif()

# Debian's hardening: PIE, stack protector, read-only relocations and immediate binding; fortify may
# show as unknown when the program calls no function it covers.
execute_process(COMMAND ${HARDENING_CHECK} --nocfprotection ${program} OUTPUT_VARIABLE hardening ERROR_VARIABLE hardening)
foreach(property "Position Independent Executable" "Stack protected" "Read-only relocations" "Immediate binding")
    if(NOT hardening MATCHES "${property}: yes")
        message(FATAL_ERROR "hardening-check: ${property} is not yes\n${hardening}")
    endif()
endforeach()
if(NOT hardening MATCHES "Fortify Source functions: (yes|unknown)")
    message(FATAL_ERROR "hardening-check: fortify is neither yes nor unknown\n${hardening}")
endif()

# The files: the user install's (less the licence, which Debian's copyright file carries) and
# Debian's own.
file(GLOB_RECURSE files RELATIVE ${root} ${root}/*)
list(SORT files)
set(expected
    usr/bin/quelgen
    usr/share/applications/${APP_ID}.desktop
    usr/share/doc/quelgen/changelog.Debian.gz
    usr/share/doc/quelgen/copyright
    usr/share/icons/hicolor/256x256/apps/${APP_ID}.png
    usr/share/icons/hicolor/48x48/apps/${APP_ID}.png
    usr/share/icons/hicolor/96x96/apps/${APP_ID}.png
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    usr/share/lintian/overrides/quelgen
    usr/share/man/man1/quelgen.1.gz
    usr/share/metainfo/${APP_ID}.metainfo.xml)
list(SORT expected)
if(NOT files STREQUAL expected)
    message(FATAL_ERROR "the package holds ${files}\nnot the expected ${expected}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/changelog_date.cmake)
changelog_latest_date(${CHANGELOG} release_date)
check_desktop_entry(${root}/usr/share/applications/${APP_ID}.desktop ${APP_ID})
check_manual_page(${root}/usr/share/man/man1/quelgen.1.gz ${VERSION} ${release_date})
# The maintainer is the same person everywhere.
file(STRINGS ${root}/usr/share/doc/quelgen/copyright contact REGEX "^Upstream-Contact: ")
if(NOT contact STREQUAL "Upstream-Contact: ${MAINTAINER}")
    message(FATAL_ERROR "copyright names '${contact}', not ${MAINTAINER}")
endif()
execute_process(COMMAND ${GZIP} -dc ${root}/usr/share/doc/quelgen/changelog.Debian.gz OUTPUT_VARIABLE changelog)
if(NOT changelog MATCHES "\n -- ${MAINTAINER}  ")
    message(FATAL_ERROR "the changelog's latest entry is not signed by ${MAINTAINER}")
endif()

# Informational tags are shown but do not fail; lintian's own overrides file is honoured.
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --display-info ${debs}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}")
if(output MATCHES "(^|\n)[EW]: [^\n]*hardening")
    message(FATAL_ERROR "lintian reports a hardening problem:\n${output}")
endif()
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian found errors or warnings in ${debs}:\n${output}${errors}")
endif()
file(REMOVE_RECURSE ${root})
message("${debs} passes")
