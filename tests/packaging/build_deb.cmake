# Builds the Debian package with scripts/package.sh, as a packager would, for the tests after it.
#   cmake -DSCRIPT=.../package.sh -DOUT=... [-DSKIP=reason] -P build_deb.cmake
cmake_minimum_required(VERSION 3.24)
if(SKIP)
    message("packaging test skipped: ${SKIP}")
    return()
endif()
execute_process(COMMAND ${SCRIPT} ${OUT}/build ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "scripts/package.sh failed (${result})")
endif()
