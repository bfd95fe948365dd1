# Desktop integration and the Debian package. Include this from the top-level CMakeLists.txt after the
# `quelgen` target is defined.

include(GNUInstallDirs)

# QUELGEN_APP_ID is set in the top-level CMakeLists.txt.
set(QUELGEN_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(QUELGEN_DESKTOP_FILE ${QUELGEN_PACKAGING_DIR}/${QUELGEN_APP_ID}.desktop)
set(QUELGEN_METAINFO_FILE ${QUELGEN_PACKAGING_DIR}/${QUELGEN_APP_ID}.metainfo.xml)

# Relative destinations only, so both `cmake --install --prefix` and CPack can relocate them.
install(TARGETS quelgen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${QUELGEN_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUELGEN_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Icons carry the application id, which is what the desktop entry's Icon= names.
install(FILES ${PROJECT_SOURCE_DIR}/assets/quelgen.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${QUELGEN_APP_ID}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/assets/quelgen-48.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps
        RENAME ${QUELGEN_APP_ID}.png)

# The manual page and the Debian changelog are installed compressed the way Debian's tools do it
# (gzip -9n: no name or time stamp, so the same sources give the same bytes).
find_program(QUELGEN_GZIP gzip REQUIRED)
set(QUELGEN_GZIPPED)
foreach(pair "quelgen.1|quelgen.1.gz" "changelog|changelog.Debian.gz")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 target)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/${target}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
                       COMMAND ${QUELGEN_GZIP} -9n -c ${QUELGEN_PACKAGING_DIR}/${source}
                               > ${PROJECT_BINARY_DIR}/packaging/${target}
                       DEPENDS ${QUELGEN_PACKAGING_DIR}/${source}
                       VERBATIM)
    list(APPEND QUELGEN_GZIPPED ${PROJECT_BINARY_DIR}/packaging/${target})
endforeach()
add_custom_target(quelgen-docs DEPENDS ${QUELGEN_GZIPPED})
# Building the program builds them too, so an install after `--target quelgen` finds them.
add_dependencies(quelgen quelgen-docs)

install(FILES ${PROJECT_BINARY_DIR}/packaging/quelgen.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Debian's place for a package's documents; GNUInstallDirs' DOCDIR would be spelt quelGen.
set(QUELGEN_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quelgen)
install(FILES ${QUELGEN_PACKAGING_DIR}/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
        DESTINATION ${QUELGEN_DOC_DIR})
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
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/packaging/lintian-overrides CONTENT "${QUELGEN_LINTIAN_OVERRIDES}")
install(FILES ${PROJECT_BINARY_DIR}/packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME quelgen)

# Packaging and installing take what has been built and never start a build of everything first:
# the package test must not rebuild the tree that other tests are running from.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

# Debian hardening beyond the toolchain's defaults (which already give PIE and partial RELRO):
# resolve every symbol at start so the whole relocation table can be made read-only.
target_link_options(quelgen PRIVATE LINKER:-z,relro LINKER:-z,now)

# The metadata must satisfy the tools desktops and software centres use.
add_test(NAME packaging_metainfo
         COMMAND ${CMAKE_COMMAND}
                 -DDESKTOP_FILE=${QUELGEN_DESKTOP_FILE}
                 -DMETAINFO_FILE=${QUELGEN_METAINFO_FILE}
                 -DAPP_ID=${QUELGEN_APP_ID}
                 -P ${PROJECT_SOURCE_DIR}/tests/packaging/validate_metadata.cmake)

# Installs into a scratch folder and checks that every file lands where desktops look for it.
add_test(NAME packaging_install
         COMMAND ${CMAKE_COMMAND}
                 -DBUILD_DIR=${PROJECT_BINARY_DIR}
                 -DPREFIX=${PROJECT_BINARY_DIR}/packaging-install-check
                 -DAPP_ID=${QUELGEN_APP_ID}
                 -DBINDIR=${CMAKE_INSTALL_BINDIR}
                 -DDATADIR=${CMAKE_INSTALL_DATADIR}
                 -DMANDIR=${CMAKE_INSTALL_MANDIR}
                 -DDOCDIR=${QUELGEN_DOC_DIR}
                 -P ${PROJECT_SOURCE_DIR}/tests/packaging/check_install.cmake)

# Builds the .deb from this build into a scratch folder and has Debian's package checker look at
# it. Only an optimised build is what a distribution would package; a debug or sanitizer build
# reports the test as skipped.
add_test(NAME packaging_lintian
         COMMAND ${CMAKE_COMMAND}
                 -DBUILD_DIR=${PROJECT_BINARY_DIR}
                 -DBUILD_TYPE=${CMAKE_BUILD_TYPE}
                 -DCXX_FLAGS=${CMAKE_CXX_FLAGS}
                 -DSCRATCH=${PROJECT_BINARY_DIR}/packaging-deb-check
                 -P ${PROJECT_SOURCE_DIR}/tests/packaging/check_deb.cmake)
set_tests_properties(packaging_lintian PROPERTIES
    SKIP_REGULAR_EXPRESSION "lintian check skipped"
    TIMEOUT 600)
set_tests_properties(packaging_metainfo packaging_install packaging_lintian PROPERTIES LABELS packaging)
# Installing and packaging both rewrite the build's install_manifest.txt, which the install
# check reads back.
set_tests_properties(packaging_install packaging_lintian PROPERTIES RESOURCE_LOCK quelgen_install_manifest)

# Debian package: `cd <build> && cpack -G DEB`. dpkg-shlibdeps (dpkg-dev) works out the dependencies.
set(CPACK_PACKAGE_NAME quelgen)
set(CPACK_PACKAGE_VENDOR "quelGen developers")
set(CPACK_PACKAGE_VERSION_MAJOR ${PROJECT_VERSION_MAJOR})
set(CPACK_PACKAGE_VERSION_MINOR ${PROJECT_VERSION_MINOR})
set(CPACK_PACKAGE_VERSION_PATCH ${PROJECT_VERSION_PATCH})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
# Upstream version and Debian revision (1.0.0-1): the package is not Debian-native, so its changelog
# is changelog.Debian.gz. The revision must match the top entry of packaging/changelog.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "character generator for the Quellmar fantasy setting")
set(CPACK_PACKAGE_DESCRIPTION
    "quelGen puts together player characters for Quellmar, a tabletop fantasy
role-playing setting, under the d20 rules or the setting's own rules, and
offers reference windows on the setting: its deities and a colour map of
the world.")
set(CPACK_PACKAGE_CONTACT "quelGen developers <quelgen@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# Debian keeps section "games" for programs installed in /usr/games; quelGen is a game aid that
# lives in /usr/bin, which makes it "misc".
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out for Arial, and Liberation Sans has its metrics. With the fallback font
# (DejaVu Sans, wider) headings and labels are cut off, so the font is required, not recommended.
# dpkg-shlibdeps adds the libraries' dependencies to this list.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
