# The include graph of src/ points one way only, folder by folder:
#   app -> features (d20, setting, world) -> core -> rules (core/rules, d20/rules, setting/rules).
#   cmake -DSRC=<source root>/src -P check_includes.cmake
# A folder may include itself and the folders listed for it below; every offending line is listed,
# then the check fails. A folder the check does not know fails too, so a new one is placed on purpose.
cmake_minimum_required(VERSION 3.22)

if(NOT SRC OR NOT IS_DIRECTORY "${SRC}")
    message(FATAL_ERROR "pass -DSRC=<the src directory>")
endif()

set(folders app core core/rules d20 d20/rules setting setting/rules world)
set(allowed_core/rules core/rules)
set(allowed_d20/rules core/rules d20/rules)
set(allowed_setting/rules core/rules setting/rules)
set(allowed_core core core/rules)
set(allowed_d20 core core/rules d20 d20/rules)
set(allowed_setting core core/rules setting setting/rules)
set(allowed_world core core/rules world)
set(allowed_app ${folders})

# The folder of a path below src/: its directory part.
function(folder_of path out)
    get_filename_component(dir "${path}" DIRECTORY)
    set(${out} "${dir}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
set(problems "")
set(checked 0)
foreach(source IN LISTS sources)
    folder_of("${source}" folder)
    if(NOT folder IN_LIST folders)
        string(APPEND problems "\n  ${source}: a folder the check does not know")
        continue()
    endif()
    file(STRINGS "${SRC}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        math(EXPR checked "${checked} + 1")
        if(line MATCHES "\"([^\"]+)\"")
            folder_of("${CMAKE_MATCH_1}" target)
            if(target STREQUAL "" OR NOT target IN_LIST allowed_${folder})
                string(STRIP "${line}" line)
                string(APPEND problems "\n  ${source}: ${line}")
            endif()
        endif()
    endforeach()
endforeach()

if(checked EQUAL 0)
    message(FATAL_ERROR "no includes found under ${SRC}")
endif()
if(problems)
    message(FATAL_ERROR "includes that point the wrong way (app -> features -> core -> rules):${problems}")
endif()
message(STATUS "${checked} includes point one way")
