# appstream_validate(COMMAND TARGET RESULT_VAR OUTPUT_VAR): runs `appstreamcli COMMAND --no-net` on
# TARGET with the severity changes listed, each with its reason, in packaging/appstream-overrides.
# A validator that does not know a listed check never reports it, so that override is left out.

get_filename_component(_appstream_overrides ${CMAKE_CURRENT_LIST_DIR}/../../packaging/appstream-overrides
                       ABSOLUTE)

function(appstream_validate command target result_var output_var)
    find_program(APPSTREAMCLI appstreamcli)
    if(NOT APPSTREAMCLI)
        message(FATAL_ERROR "appstreamcli not found (Debian package appstream)")
    endif()
    file(STRINGS ${_appstream_overrides} entries REGEX "^[a-z0-9-]+=[a-z]+$")
    set(overrides)
    foreach(entry ${entries})
        execute_process(COMMAND ${APPSTREAMCLI} ${command} --no-net --override=${entry} ${target}
                        OUTPUT_VARIABLE probe ERROR_VARIABLE probe)
        if(probe MATCHES "is not recognized")
            message("this appstreamcli has no check for '${entry}'; that override is left out")
        else()
            list(APPEND overrides --override=${entry})
        endif()
    endforeach()
    execute_process(COMMAND ${APPSTREAMCLI} ${command} --no-net ${overrides} ${target}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${result_var} ${result} PARENT_SCOPE)
    set(${output_var} "${output}" PARENT_SCOPE)
endfunction()
