# Builds the Debian package from an existing build with CPack and runs lintian on it; any error
# or warning fails. Overrides, if any, live in packaging/lintian-overrides with their reasons.
#   cmake -DBUILD_DIR=... -DBUILD_TYPE=... -DCXX_FLAGS=... -DSCRATCH=... -P check_deb.cmake

foreach(var BUILD_DIR SCRATCH)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} not set")
    endif()
endforeach()

# A debug or sanitizer build is never what gets packaged.
if(NOT BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$" OR CXX_FLAGS MATCHES "-fsanitize")
    message("lintian check skipped: build type '${BUILD_TYPE}' is not an optimised build to package")
    return()
endif()

find_program(LINTIAN lintian)
if(NOT LINTIAN)
    message(FATAL_ERROR "lintian not found (Debian package lintian)")
endif()
# The cpack that belongs to the cmake running this script.
get_filename_component(cmake_dir ${CMAKE_COMMAND} DIRECTORY)
find_program(CPACK cpack HINTS ${cmake_dir} NO_DEFAULT_PATH)
find_program(CPACK cpack)
find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
if(NOT CPACK OR NOT DPKG_DEB OR NOT DPKG_PARSECHANGELOG)
    message(FATAL_ERROR "cpack, dpkg-deb or dpkg-parsechangelog not found (packages cmake, dpkg-dev)")
endif()

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${SCRATCH}
                WORKING_DIRECTORY ${SCRATCH}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB debs ${SCRATCH}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb in ${SCRATCH}, found ${count}:\n${output}")
endif()

# The package's version is the changelog's latest entry, Debian revision included.
execute_process(COMMAND ${DPKG_DEB} --field ${debs} Version OUTPUT_VARIABLE deb_version
                OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(source_dir ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${source_dir}/packaging/changelog -S Version
                OUTPUT_VARIABLE changelog_version OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT deb_version STREQUAL changelog_version)
    message(FATAL_ERROR "package version ${deb_version} is not the changelog's ${changelog_version}")
endif()

# The windows are drawn for Liberation Sans's metrics: installing the package must bring the font in,
# so it is a hard dependency (a recommendation is left out by --no-install-recommends and by some
# package managers).
execute_process(COMMAND ${DPKG_DEB} --field ${debs} Depends OUTPUT_VARIABLE depends
                OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE " *, *" ";" depends "${depends}")
set(font_dependency "")
foreach(entry ${depends})
    if(entry MATCHES "^fonts-liberation( |$)")
        set(font_dependency "${entry}")
    endif()
endforeach()
if(NOT font_dependency)
    message(FATAL_ERROR "the package does not depend on fonts-liberation; Depends: ${depends}")
endif()

# Informational tags are shown but do not fail; lintian's own overrides file is honoured.
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --display-info ${debs}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian found errors or warnings in ${debs}:\n${output}${errors}")
endif()

file(REMOVE_RECURSE ${SCRATCH})
message("lintian passes ${debs}")
