# The packaging tests, included by cmake/Packaging.cmake: the metadata, the version, the install tree,
# the Debian package and a second build of it, and, in a throwaway root only, installing and purging it
# with apt. Also the program's own command line and its start without a display.
if(NOT QUELGEN_WITH_TESTS)
    return()
endif()
set(QUELGEN_PACKAGING_TESTS ${PROJECT_SOURCE_DIR}/tests/packaging)

# The metadata must satisfy the tools desktops and software centres use.
add_test(NAME packaging_metainfo
         COMMAND ${CMAKE_COMMAND}
                 -DDESKTOP_FILE=${QUELGEN_DESKTOP_FILE}
                 -DMETAINFO_FILE=${QUELGEN_METAINFO_FILE}
                 -DAPP_ID=${QUELGEN_APP_ID}
                 -P ${QUELGEN_PACKAGING_TESTS}/validate_metadata.cmake)

# Everything that shows the version agrees with the one written in CMakeLists.txt.
add_test(NAME packaging_version
         COMMAND ${CMAKE_COMMAND}
                 -DVERSION=${QUELGEN_VERSION}
                 -DPROGRAM=$<TARGET_FILE:quelgen>
                 -DCHANGELOG=${QUELGEN_PACKAGING_DIR}/changelog.in
                 -DMETAINFO_FILE=${QUELGEN_METAINFO_FILE}
                 -P ${QUELGEN_PACKAGING_TESTS}/check_version.cmake)

# Installs into a scratch folder and checks that every file lands where desktops look for it.
add_test(NAME packaging_install
         COMMAND ${CMAKE_COMMAND}
                 -DBUILD_DIR=${PROJECT_BINARY_DIR}
                 -DPREFIX=${PROJECT_BINARY_DIR}/packaging-install-check
                 -DAPP_ID=${QUELGEN_APP_ID}
                 -DVERSION=${QUELGEN_VERSION}
                 -DCHANGELOG=${QUELGEN_PACKAGING_DIR}/changelog.in
                 -DBINDIR=${CMAKE_INSTALL_BINDIR}
                 -DDATADIR=${CMAKE_INSTALL_DATADIR}
                 -DMANDIR=${CMAKE_INSTALL_MANDIR}
                 -DDOCDIR=${QUELGEN_DOC_DIR}
                 -P ${QUELGEN_PACKAGING_TESTS}/check_install.cmake)

# CPack's pre-build check stops, with its reason, when either tool it needs is missing from the PATH.
add_test(NAME packaging_tools_check
         COMMAND ${CMAKE_COMMAND} -DSCRIPT=${PROJECT_SOURCE_DIR}/cmake/PackagingTools.cmake
                 -DWORK=${PROJECT_BINARY_DIR}/packaging-tools-check
                 -P ${QUELGEN_PACKAGING_TESTS}/check_packaging_tools.cmake)

# The program's own answers: --help, --version, and no display at all.
add_test(NAME packaging_command_line
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:quelgen> -DVERSION=${QUELGEN_VERSION}
                 -P ${QUELGEN_PACKAGING_TESTS}/check_command_line.cmake)

# Qt's own part of start-up, with no display: -platform and -stylesheet on the command line reach Qt,
# and Qt's whole message on the missing display comes before the program's hint.
add_test(NAME packaging_qt_start
         COMMAND python3 ${QUELGEN_PACKAGING_TESTS}/check_qt_start.py $<TARGET_FILE:quelgen>)
set_tests_properties(packaging_qt_start PROPERTIES TIMEOUT 600)

# scripts/package.sh builds the .deb into build/packaging-deb (its own build of the program, with
# Debian's flags, kept between runs); the tests after it look at that package. Only an optimised build
# is what a distribution would package; in a debug or sanitizer build they report themselves skipped.
set(QUELGEN_DEB_DIR ${PROJECT_BINARY_DIR}/packaging-deb)
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$" AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    set(QUELGEN_DEB_SKIP "")
else()
    set(QUELGEN_DEB_SKIP "build type '${CMAKE_BUILD_TYPE}' is not an optimised build to package")
endif()
add_test(NAME packaging_deb_build
         COMMAND ${CMAKE_COMMAND} -DSCRIPT=${PROJECT_SOURCE_DIR}/scripts/package.sh -DOUT=${QUELGEN_DEB_DIR}
                 "-DSKIP=${QUELGEN_DEB_SKIP}" -P ${QUELGEN_PACKAGING_TESTS}/build_deb.cmake)
add_test(NAME packaging_deb
         COMMAND ${CMAKE_COMMAND}
                 -DDEB_DIR=${QUELGEN_DEB_DIR}
                 "-DSKIP=${QUELGEN_DEB_SKIP}"
                 -DAPP_ID=${QUELGEN_APP_ID}
                 -DVERSION=${QUELGEN_VERSION}
                 -DMAINTAINER=${QUELGEN_MAINTAINER}
                 -DCHANGELOG=${QUELGEN_PACKAGING_DIR}/changelog.in
                 -P ${QUELGEN_PACKAGING_TESTS}/check_deb.cmake)
# A second package, built from a copy of the sources elsewhere (into build/packaging-deb-again, kept
# between runs like the first), has the same bytes.
add_test(NAME packaging_deb_reproducible
         COMMAND ${CMAKE_COMMAND}
                 -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                 -DDEB_DIR=${QUELGEN_DEB_DIR}
                 -DCOPY_DIR=${PROJECT_BINARY_DIR}/packaging-deb-again
                 "-DSKIP=${QUELGEN_DEB_SKIP}"
                 -P ${QUELGEN_PACKAGING_TESTS}/check_reproducible.cmake)
# Installs the package with apt, starts it and purges it: only where the whole machine is a throwaway
# root made for the run (scripts/test-fresh-root.sh sets QUELGEN_THROWAWAY_ROOT=1).
add_test(NAME packaging_apt_install
         COMMAND ${QUELGEN_PACKAGING_TESTS}/apt_install.sh ${QUELGEN_DEB_DIR})
set_tests_properties(packaging_deb_build packaging_deb_reproducible PROPERTIES TIMEOUT 1800)
if(NOT QUELGEN_DEB_SKIP)
    set_tests_properties(packaging_deb_build PROPERTIES FIXTURES_SETUP quelgen_deb)
    set_tests_properties(packaging_deb packaging_deb_reproducible packaging_apt_install
                         PROPERTIES FIXTURES_REQUIRED quelgen_deb)
endif()
set_tests_properties(packaging_deb_build packaging_deb packaging_deb_reproducible
                     PROPERTIES SKIP_REGULAR_EXPRESSION "packaging test skipped")
set_tests_properties(packaging_deb packaging_apt_install PROPERTIES TIMEOUT 600)
set_tests_properties(packaging_apt_install PROPERTIES SKIP_RETURN_CODE 77)
set_tests_properties(packaging_metainfo packaging_version packaging_install packaging_command_line
                     packaging_tools_check packaging_qt_start packaging_deb_build packaging_deb
                     packaging_deb_reproducible packaging_apt_install PROPERTIES LABELS packaging)
# Installing rewrites the build's install_manifest.txt, which the install check reads back.
set_tests_properties(packaging_install PROPERTIES RESOURCE_LOCK quelgen_install_manifest)
