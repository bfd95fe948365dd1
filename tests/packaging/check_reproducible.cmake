# Builds the Debian package a second time, with scripts/package.sh from a copy of the sources in
# another folder, and compares it byte for byte with the one packaging_deb_build made: two clones of
# one commit, built at different times, give the same package.
#   cmake -DSOURCE_DIR=... -DDEB_DIR=... -DCOPY_DIR=... [-DSKIP=reason] -P check_reproducible.cmake

cmake_minimum_required(VERSION 3.24)
if(SKIP)
    message("packaging test skipped: ${SKIP}")
    return()
endif()
foreach(var SOURCE_DIR DEB_DIR COPY_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} not set")
    endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/the_deb.cmake)
the_deb(${DEB_DIR} first)

# Debian's flags map the sources' own folder out of the program's debugging information (and so out
# of its build id), not a build folder elsewhere: the copy keeps the build folder where it lies in
# the sources, as a second clone would.
file(RELATIVE_PATH deb_dir_in_sources ${SOURCE_DIR} ${DEB_DIR})
if(deb_dir_in_sources MATCHES "^\\.\\./" OR IS_ABSOLUTE "${deb_dir_in_sources}")
    message("packaging test skipped: the build folder ${DEB_DIR} is not inside the sources ${SOURCE_DIR}")
    return()
endif()
string(REGEX MATCH "^[^/]+" build_entry "${deb_dir_in_sources}")

# The sources without any build folder or checkout data (.gitignore's /build*/). The copy's own build
# stays between runs and copied files keep their dates, so a second run rebuilds only what changed.
set(copy ${COPY_DIR}/sources)
file(GLOB old LIST_DIRECTORIES true RELATIVE ${copy} ${copy}/*)
list(REMOVE_ITEM old ${build_entry})
foreach(entry ${old})
    file(REMOVE_RECURSE ${copy}/${entry})
endforeach()
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(entry ${entries})
    if(NOT entry MATCHES "^(build.*|\\.git|\\.cache)$")
        file(COPY ${SOURCE_DIR}/${entry} DESTINATION ${copy})
    endif()
endforeach()

set(again_dir ${copy}/${deb_dir_in_sources})
execute_process(COMMAND ${copy}/scripts/package.sh ${again_dir}/build ${again_dir} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "scripts/package.sh failed in the copy ${copy} (${result})")
endif()
the_deb(${again_dir} again)
get_filename_component(first_name "${first}" NAME)
get_filename_component(again_name "${again}" NAME)
if(NOT first_name STREQUAL again_name)
    message(FATAL_ERROR "the second build made '${again_name}', not ${first_name}")
endif()
file(SHA256 ${first} first_sum)
file(SHA256 ${again} again_sum)
if(NOT first_sum STREQUAL again_sum)
    # Which files and which dates differ.
    foreach(deb first again)
        file(REMOVE_RECURSE ${COPY_DIR}/unpacked-${deb})
        execute_process(COMMAND dpkg-deb -R ${${deb}} ${COPY_DIR}/unpacked-${deb})
        execute_process(COMMAND dpkg-deb -c ${${deb}} OUTPUT_VARIABLE listing_${deb})
    endforeach()
    execute_process(COMMAND diff -rq ${COPY_DIR}/unpacked-first ${COPY_DIR}/unpacked-again
                    OUTPUT_VARIABLE differences)
    message(FATAL_ERROR "${first}\nand ${again}\ndiffer.\n${differences}\n"
                        "first:\n${listing_first}\nsecond:\n${listing_again}")
endif()
message("a second build in ${copy} gives the same bytes: ${first_sum}")
