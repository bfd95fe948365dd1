# Desktop integration and the Debian package. Include this from the top-level CMakeLists.txt after the
# `quelgen` target is defined. docs/packaging.md explains the choices.

include(GNUInstallDirs)

# The package's maintainer and upstream contact, written only here: the control file, the changelog
# and the copyright file take it from this. A packager sets their own name and address
# (-DQUELGEN_MAINTAINER="Name <address>", or scripts/package.sh with QUELGEN_MAINTAINER set).
set(QUELGEN_MAINTAINER "quelGen developers <quelgen@example.org>" CACHE STRING
    "Maintainer of the Debian package, as \"Name <address>\"")

# QUELGEN_APP_ID is set in the top-level CMakeLists.txt.
set(QUELGEN_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(QUELGEN_GENERATED_DIR ${PROJECT_BINARY_DIR}/packaging)
set(QUELGEN_DESKTOP_FILE ${QUELGEN_PACKAGING_DIR}/${QUELGEN_APP_ID}.desktop)
set(QUELGEN_METAINFO_FILE ${QUELGEN_PACKAGING_DIR}/${QUELGEN_APP_ID}.metainfo.xml)

# The Debian changelog's latest entry gives the Debian revision (the -1 of 1.0.0-1) and the release
# date the manual page carries; its upstream part must be the project's version (packaging_version).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUELGEN_PACKAGING_DIR}/changelog.in)
file(STRINGS ${QUELGEN_PACKAGING_DIR}/changelog.in changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^quelgen \\(([0-9.]+)-([0-9]+)\\) ")
    message(FATAL_ERROR "packaging/changelog.in: the first line is not 'quelgen (VERSION-REVISION) ...'")
endif()
set(QUELGEN_CHANGELOG_VERSION ${CMAKE_MATCH_1})
set(QUELGEN_DEBIAN_REVISION ${CMAKE_MATCH_2})
file(STRINGS ${QUELGEN_PACKAGING_DIR}/changelog.in changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(NOT changelog_trailer MATCHES ", ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "packaging/changelog.in: the latest entry has no date")
endif()
# Each string(REGEX ...) below clears CMAKE_MATCH_n, so the year is kept first.
set(release_year ${CMAKE_MATCH_3})
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
math(EXPR day "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
set(QUELGEN_RELEASE_DATE ${release_year}-${month}-${day})

# Relative destinations only, so both `cmake --install --prefix` and CPack can relocate them.
# Component Program is what every install needs; Licence only the user install (Debian's copyright
# file carries the licence in the package); Debian the package alone, so a plain install leaves it out.
install(TARGETS quelgen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Program)
install(FILES ${QUELGEN_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT Program)
install(FILES ${QUELGEN_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT Program)
# Icons carry the application id, which is what the desktop entry's Icon= names.
install(FILES ${PROJECT_SOURCE_DIR}/assets/quelgen.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${QUELGEN_APP_ID}.svg COMPONENT Program)
foreach(size 48 96 256)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/quelgen-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${QUELGEN_APP_ID}.png COMPONENT Program)
endforeach()

# Debian's place for a package's documents; GNUInstallDirs' DOCDIR would be spelt quelGen.
set(QUELGEN_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quelgen)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${QUELGEN_DOC_DIR} COMPONENT Licence)

# Files filled in from the version, the release date and the maintainer.
configure_file(${QUELGEN_PACKAGING_DIR}/quelgen.1.in ${QUELGEN_GENERATED_DIR}/quelgen.1 @ONLY)
configure_file(${QUELGEN_PACKAGING_DIR}/changelog.in ${QUELGEN_GENERATED_DIR}/changelog @ONLY)
configure_file(${QUELGEN_PACKAGING_DIR}/copyright.in ${QUELGEN_GENERATED_DIR}/copyright @ONLY)

# The manual page and the Debian changelog are installed compressed the way Debian's tools do it
# (gzip -9n: no name or time stamp, so the same sources give the same bytes).
find_program(QUELGEN_GZIP gzip REQUIRED)
set(QUELGEN_GZIPPED)
foreach(pair "quelgen.1|quelgen.1.gz" "changelog|changelog.Debian.gz")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 target)
    add_custom_command(OUTPUT ${QUELGEN_GENERATED_DIR}/${target}
                       COMMAND ${QUELGEN_GZIP} -9n -c ${QUELGEN_GENERATED_DIR}/${source}
                               > ${QUELGEN_GENERATED_DIR}/${target}
                       DEPENDS ${QUELGEN_GENERATED_DIR}/${source}
                       VERBATIM)
    list(APPEND QUELGEN_GZIPPED ${QUELGEN_GENERATED_DIR}/${target})
endforeach()
add_custom_target(quelgen-docs DEPENDS ${QUELGEN_GZIPPED})
# Building the program builds them too, so an install after `--target quelgen` finds them.
add_dependencies(quelgen quelgen-docs)

install(FILES ${QUELGEN_GENERATED_DIR}/quelgen.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Program)
install(FILES ${QUELGEN_GENERATED_DIR}/copyright ${QUELGEN_GENERATED_DIR}/changelog.Debian.gz
        DESTINATION ${QUELGEN_DOC_DIR} COMPONENT Debian EXCLUDE_FROM_ALL)
# What lintian is told to let pass, each entry with its reason. Lintian treats an override for a tag
# it does not have as an error, so the AppStream entry joins only where lintian has that tag.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUELGEN_PACKAGING_DIR}/lintian-overrides
                                                               ${QUELGEN_PACKAGING_DIR}/lintian-overrides-appstream)
file(READ ${QUELGEN_PACKAGING_DIR}/lintian-overrides QUELGEN_LINTIAN_OVERRIDES)
find_program(QUELGEN_LINTIAN_EXPLAIN_TAGS lintian-explain-tags)
if(QUELGEN_LINTIAN_EXPLAIN_TAGS)
    execute_process(COMMAND ${QUELGEN_LINTIAN_EXPLAIN_TAGS} appstream-metadata-validation-failed
                    RESULT_VARIABLE unknown_tag OUTPUT_QUIET ERROR_QUIET)
    if(unknown_tag EQUAL 0)
        file(READ ${QUELGEN_PACKAGING_DIR}/lintian-overrides-appstream appstream_overrides)
        string(APPEND QUELGEN_LINTIAN_OVERRIDES "\n${appstream_overrides}")
    endif()
endif()
file(CONFIGURE OUTPUT ${QUELGEN_GENERATED_DIR}/lintian-overrides CONTENT "${QUELGEN_LINTIAN_OVERRIDES}")
install(FILES ${QUELGEN_GENERATED_DIR}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME quelgen COMPONENT Debian EXCLUDE_FROM_ALL)

# Packaging and installing take what has been built and never start a build of everything first:
# the package test must not rebuild the tree that other tests are running from.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

# Hardening beyond the toolchain's defaults (which already give PIE and partial RELRO): resolve every
# symbol at start so the whole relocation table can be made read-only. scripts/package.sh adds
# dpkg-buildflags' flags (stack protector, fortify) for the packaged build.
target_link_options(quelgen PRIVATE LINKER:-z,relro LINKER:-z,now)

include(${PROJECT_SOURCE_DIR}/tests/packaging/tests.cmake)

# Debian package: scripts/package.sh, which installs what CPack needs and builds with Debian's flags.
set(CPACK_PACKAGE_NAME quelgen)
set(CPACK_PACKAGE_VENDOR "quelGen developers")
# The package carries the version the splash shows, and the changelog's Debian revision.
set(CPACK_PACKAGE_VERSION ${QUELGEN_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUELGEN_DEBIAN_REVISION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "character generator for the Quellmar fantasy setting")
set(CPACK_PACKAGE_DESCRIPTION
    "quelGen puts together player characters for Quellmar, a tabletop fantasy
role-playing setting, under the d20 rules or the setting's own rules, and
offers reference windows on the setting: its deities and a colour map of
the world. Many of its menu entries lead to placeholder windows, and
nothing is saved.")
set(CPACK_PACKAGE_CONTACT "${QUELGEN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUELGEN_MAINTAINER}")
# Debian keeps section "games" for programs installed in /usr/games; quelGen is a game aid that
# lives in /usr/bin, which makes it "misc".
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out for Arial, and Liberation Sans has its metrics. With the fallback font
# (DejaVu Sans, wider) headings and labels are cut off, so the font is required, not recommended.
# dpkg-shlibdeps adds the libraries' dependencies to this list.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# One package of the program's and Debian's files; the licence is in Debian's copyright file.
set(CPACK_COMPONENTS_ALL Program Debian)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
# CPack builds a package without library dependencies, and says so only in passing, when
# dpkg-shlibdeps or `file` is missing; these stop it instead.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackagingTools.cmake)
include(CPack)
