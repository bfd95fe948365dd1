# Installs the build into a scratch prefix and checks the installed layout.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DBINDIR=... -DDATADIR=... -DMANDIR=... -DDOCDIR=...
#         -P check_install.cmake

foreach(var BUILD_DIR PREFIX APP_ID BINDIR DATADIR MANDIR DOCDIR)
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
    ${MANDIR}/man1/quelgen.1.gz
    ${DOCDIR}/copyright
    ${DOCDIR}/changelog.Debian.gz)
foreach(path ${expected})
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}\n${output}")
    endif()
endforeach()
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

# A 48 px icon really is 48 x 48: the PNG header holds width and height at bytes 16 to 23.
file(READ ${PREFIX}/${DATADIR}/icons/hicolor/48x48/apps/${APP_ID}.png header LIMIT 24 HEX)
string(SUBSTRING "${header}" 32 16 size)
if(NOT size STREQUAL "0000003000000030")
    message(FATAL_ERROR "48 px icon has the wrong size (${size})")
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
