# Checks of files as they are installed, used on the source, the install tree and the .deb alike.

# The desktop entry's keys that decide how a desktop starts the program. desktop-file-validate takes
# Terminal=true or another Exec just as well, so they are pinned here.
function(check_desktop_entry file app_id)
    file(READ ${file} text)
    # Semicolons would split CMake's lists; the categories are compared with commas instead.
    string(REPLACE ";" "," text "\n${text}\n")
    foreach(expected "Type=Application" "Name=quelGen" "Exec=quelgen" "Icon=${app_id}" "Terminal=false"
                     "StartupWMClass=quelGen" "Categories=Game,RolePlaying,")
        string(REGEX MATCH "^[A-Za-z]+=" key "${expected}")
        string(REGEX MATCHALL "\n${key}" keys "${text}")
        list(LENGTH keys count)
        string(FIND "${text}" "\n${expected}\n" at)
        if(NOT count EQUAL 1 OR at EQUAL -1)
            message(FATAL_ERROR "${file}: expected the one line ${expected} (${count} lines of ${key})")
        endif()
    endforeach()
endfunction()

# The manual page (gzipped) names the installed command, shows the version and the release date
# (YYYY-MM-DD) and has the sections a user looks for.
function(check_manual_page gz version date)
    find_program(GZIP gzip REQUIRED)
    execute_process(COMMAND ${GZIP} -dc ${gz} OUTPUT_VARIABLE page RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${gz} is not gzipped")
    endif()
    string(REPLACE "." "\\." version_pattern ${version})
    if(NOT page MATCHES "\n\\.TH QUELGEN 1 ${date} \"quelGen ${version_pattern}\"")
        string(REGEX MATCH "\n\\.TH [^\n]*" header "${page}")
        message(FATAL_ERROR "${gz}: the header${header}\ndoes not carry the date ${date} and version ${version}")
    endif()
    if(NOT page MATCHES "\n\\.SH SYNOPSIS\n\\.B quelgen\n")
        message(FATAL_ERROR "${gz}: the SYNOPSIS does not name the command quelgen")
    endif()
    foreach(section OPTIONS ENVIRONMENT "EXIT STATUS" "SEE ALSO")
        if(NOT page MATCHES "\n\\.SH ${section}\n")
            message(FATAL_ERROR "${gz}: no ${section} section")
        endif()
    endforeach()
endfunction()
