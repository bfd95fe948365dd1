# Validates the desktop entry and the AppStream metainfo, and checks that they name each other.
#   cmake -DDESKTOP_FILE=... -DMETAINFO_FILE=... -DAPP_ID=... -P validate_metadata.cmake

foreach(var DESKTOP_FILE METAINFO_FILE APP_ID)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} not set")
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/appstream_validate.cmake)
appstream_validate(validate ${METAINFO_FILE} result output)
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli rejected ${METAINFO_FILE}")
endif()

# The developer's name survives this machine's AppStream reading the file, as a software centre's
# catalogue gets it: AppStream 0.16 (Debian 12) reads only <developer_name>, 1.0 on <developer>.
set(converted ${CMAKE_CURRENT_BINARY_DIR}/packaging-metainfo-check.yml)
execute_process(COMMAND ${APPSTREAMCLI} convert --format=yaml ${METAINFO_FILE} ${converted}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli could not convert ${METAINFO_FILE}:\n${output}")
endif()
file(READ ${converted} catalogue)
file(REMOVE ${converted})
if(NOT catalogue MATCHES "\n(DeveloperName|Developer):\n(  [^\n]*\n)*  +C: quelGen developers\n")
    message(FATAL_ERROR "appstreamcli drops the developer's name:\n${catalogue}")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${DESKTOP_FILE}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    message("${output}")
    # It prints hints even for valid files; errors make it fail.
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "desktop-file-validate rejected ${DESKTOP_FILE}")
    endif()
else()
    message("desktop-file-validate not installed (desktop-file-utils): desktop entry not validated")
endif()

# The metainfo launches the desktop entry, which shows the icon installed under the application id.
file(READ ${METAINFO_FILE} metainfo)
if(NOT metainfo MATCHES "<id>${APP_ID}</id>")
    message(FATAL_ERROR "metainfo id is not ${APP_ID}")
endif()
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">${APP_ID}\\.desktop</launchable>")
    message(FATAL_ERROR "metainfo does not launch ${APP_ID}.desktop")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)
check_desktop_entry(${DESKTOP_FILE} ${APP_ID})
message("desktop entry and metainfo are valid")
