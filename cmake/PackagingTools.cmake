# Run by CPack before it builds the Debian package (CPACK_PRE_BUILD_SCRIPTS). Without dpkg-shlibdeps
# (package dpkg-dev) or `file`, CPack would build a package that names none of the libraries the
# program needs: it installs, and then the program does not start. Stop with the reason instead.
foreach(tool dpkg-shlibdeps file)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
        message(FATAL_ERROR "${tool} not found: the package's library dependencies cannot be worked out. "
                            "Install dpkg-dev and file (scripts/package.sh does), then build the package again.")
    endif()
endforeach()
