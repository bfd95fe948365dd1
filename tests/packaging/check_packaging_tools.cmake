# Runs CPack's pre-build check (cmake/PackagingTools.cmake) with a PATH that holds stand-ins for the
# tools of each case and nothing else: with both it lets CPack go on, and with either missing it stops
# and names the missing tool and why it is needed.
#   cmake -DSCRIPT=.../PackagingTools.cmake -DWORK=<scratch folder> -P check_packaging_tools.cmake

cmake_minimum_required(VERSION 3.24)
foreach(var SCRIPT WORK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} not set")
    endif()
endforeach()

# case name | tools on the PATH | the tool the stop must name ("" for no stop)
set(cases
    "both tools|dpkg-shlibdeps,file|"
    "without dpkg-shlibdeps|file|dpkg-shlibdeps"
    "without file|dpkg-shlibdeps|file")

file(REMOVE_RECURSE ${WORK})
set(index 0)
foreach(row IN LISTS cases)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 case)
    list(GET fields 1 tools)
    list(LENGTH fields count)
    set(missing "")
    if(count GREATER 2)
        list(GET fields 2 missing)
    endif()
    string(REPLACE "," ";" tools "${tools}")

    set(bin ${WORK}/${index})
    math(EXPR index "${index} + 1")
    file(MAKE_DIRECTORY ${bin})
    foreach(tool IN LISTS tools)
        file(WRITE ${bin}/${tool} "#!/bin/sh\nexit 0\n")
        file(CHMOD ${bin}/${tool} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    endforeach()

    execute_process(COMMAND ${CMAKE_COMMAND} -E env PATH=${bin} ${CMAKE_COMMAND} -P ${SCRIPT}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX REPLACE "[ \t\r\n]+" " " said "${err}")
    message("${case}: status ${status}")
    if(missing STREQUAL "")
        if(NOT status STREQUAL "0")
            message(FATAL_ERROR "${case}: the check stops although both tools are there\n${err}")
        endif()
    else()
        if(status STREQUAL "0")
            message(FATAL_ERROR "${case}: the check lets CPack go on")
        endif()
        string(FIND "${said}" "${missing} not found: the package's library dependencies cannot be worked out"
               at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${case}: the stop does not say that ${missing} is missing and why\n${err}")
        endif()
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
message("each missing tool stops the package build with its reason")
