# Desktop integration and the Debian package. Include this from the top-level CMakeLists.txt after the
# `quelgen` target is defined.

include(GNUInstallDirs)

set(QUELGEN_APP_ID io.github.quelgen.QuelGen)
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
                 -P ${PROJECT_SOURCE_DIR}/tests/packaging/check_install.cmake)

# Debian package: `cd <build> && cpack -G DEB`. dpkg-shlibdeps (dpkg-dev) works out the dependencies.
set(CPACK_PACKAGE_NAME quelgen)
set(CPACK_PACKAGE_VENDOR "quelGen developers")
set(CPACK_PACKAGE_VERSION_MAJOR ${PROJECT_VERSION_MAJOR})
set(CPACK_PACKAGE_VERSION_MINOR ${PROJECT_VERSION_MINOR})
set(CPACK_PACKAGE_VERSION_PATCH ${PROJECT_VERSION_PATCH})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "character generator for the Quellmar fantasy setting")
set(CPACK_PACKAGE_DESCRIPTION
    "quelGen puts together player characters for Quellmar, a tabletop fantasy
role-playing setting, under the d20 rules or the setting's own rules, and
offers reference windows on the setting: its deities and a colour map of
the world.")
set(CPACK_PACKAGE_CONTACT "quelGen developers <quelgen@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out for Arial; Liberation Sans has the same metrics.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
