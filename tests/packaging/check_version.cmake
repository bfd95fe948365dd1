# The version written once in CMakeLists.txt is the one every other place shows: the program's
# --version, the Debian changelog's latest entry and the metadata's latest release (the manual page
# and the package are checked where they are installed and built).
#   cmake -DVERSION=... -DPROGRAM=... -DCHANGELOG=... -DMETAINFO_FILE=... -P check_version.cmake

cmake_minimum_required(VERSION 3.24)
foreach(var VERSION PROGRAM CHANGELOG METAINFO_FILE)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} not set")
    endif()
endforeach()
# The splash shows major.minor.revision.
if(NOT VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "the version '${VERSION}' is not major.minor.revision")
endif()
string(REPLACE "." "\\." version_pattern ${VERSION})

execute_process(COMMAND ${PROGRAM} --version RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT output STREQUAL "quelgen ${VERSION}\n")
    message(FATAL_ERROR "quelgen --version printed '${output}' (status ${result}), not 'quelgen ${VERSION}'")
endif()

file(STRINGS ${CHANGELOG} head LIMIT_COUNT 1)
if(NOT head MATCHES "^quelgen \\(${version_pattern}-[0-9]+\\) ")
    message(FATAL_ERROR "the changelog's latest entry is not version ${VERSION}-REVISION: ${head}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/changelog_date.cmake)
changelog_latest_date(${CHANGELOG} date)

# The latest release comes first in the metadata and carries the changelog entry's date.
file(READ ${METAINFO_FILE} metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\" date=\"([^\"]*)\"" release "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "the metadata's latest release is '${CMAKE_MATCH_1}', not ${VERSION}")
endif()
if(NOT CMAKE_MATCH_2 STREQUAL date)
    message(FATAL_ERROR "the metadata's release date (${release}) is not the changelog's (${date})")
endif()
message("version ${VERSION} agrees everywhere")
