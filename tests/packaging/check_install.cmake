# Installs the build into a scratch prefix and checks the installed layout.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DVERSION=... -DCHANGELOG=... -DBINDIR=... -DDATADIR=...
#         -DMANDIR=... -DDOCDIR=... -P check_install.cmake

cmake_minimum_required(VERSION 3.24)
foreach(var BUILD_DIR PREFIX APP_ID VERSION CHANGELOG BINDIR DATADIR MANDIR DOCDIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} not set")
    endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(expected
    ${BINDIR}/quelgen
    ${DATADIR}/applications/${APP_ID}.desktop
    ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
    ${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg
    ${DATADIR}/icons/hicolor/48x48/apps/${APP_ID}.png
    ${DATADIR}/icons/hicolor/96x96/apps/${APP_ID}.png
    ${DATADIR}/icons/hicolor/256x256/apps/${APP_ID}.png
    ${MANDIR}/man1/quelgen.1.gz
    ${DOCDIR}/LICENSE)
foreach(path ${expected})
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}\n${output}")
    endif()
endforeach()
# Debian's own files belong in the package only.
foreach(path ${DOCDIR}/copyright ${DOCDIR}/changelog.Debian.gz ${DATADIR}/lintian)
    if(EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "a user install has the Debian package's ${path}")
    endif()
endforeach()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "installed ${installed}\nnot the expected ${expected}")
endif()
if(NOT IS_DIRECTORY ${PREFIX}/${BINDIR} OR IS_DIRECTORY ${PREFIX}/${BINDIR}/quelgen)
    message(FATAL_ERROR "${BINDIR}/quelgen is not a program file")
endif()

# Nothing may land outside the prefix: every installed path lies below it.
file(READ ${BUILD_DIR}/install_manifest.txt manifest)
string(REPLACE "\n" ";" manifest "${manifest}")
foreach(path ${manifest})
    string(FIND "${path}" "${PREFIX}/" at)
    if(NOT at EQUAL 0)
        message(FATAL_ERROR "installed outside the prefix: ${path}")
    endif()
endforeach()

# Each icon is as large as its folder says: the PNG header holds width and height at bytes 16 to 23.
foreach(pair "48|0000003000000030" "96|0000006000000060" "256|0000010000000100")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 px)
    list(GET pair 1 expected_size)
    file(READ ${PREFIX}/${DATADIR}/icons/hicolor/${px}x${px}/apps/${APP_ID}.png header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 32 16 size)
    if(NOT size STREQUAL expected_size)
        message(FATAL_ERROR "${px} px icon has the wrong size (${size})")
    endif()
endforeach()

# The installed desktop entry and manual page, not only their sources; the page carries the date of
# the changelog's latest entry.
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/changelog_date.cmake)
changelog_latest_date(${CHANGELOG} release_date)
check_desktop_entry(${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop ${APP_ID})
check_manual_page(${PREFIX}/${MANDIR}/man1/quelgen.1.gz ${VERSION} ${release_date})
# MIT asks that its notice go with every copy.
file(READ ${PREFIX}/${DOCDIR}/LICENSE licence)
if(NOT licence MATCHES "The above copyright notice and this permission notice shall be included")
    message(FATAL_ERROR "${DOCDIR}/LICENSE is not the MIT licence")
endif()

# The installed metainfo finds its desktop entry and icon.
include(${CMAKE_CURRENT_LIST_DIR}/appstream_validate.cmake)
appstream_validate(validate-tree ${PREFIX} result output)
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli rejected the installed tree")
endif()

file(REMOVE_RECURSE ${PREFIX})
message("installed layout is complete")
