# The include graph of src/ points one way only, folder by folder:
#   app -> features (d20, setting, world) -> core -> rules (core/rules, d20/rules, setting/rules).
#   cmake -DSRC=<source root>/src -P check_includes.cmake
# A folder may include itself and the folders listed for it below; every offending line is listed,
# then the check fails. A folder the check does not know fails too, so a new one is placed on purpose.
# Inside core the files stand in one order, lowest first (docs/architecture.md): a core file includes
# only core headers of files before it, or its own; a core file not in the order fails too.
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
set(core_order windowdesign controls combos textbox focusrest accessible style controlfactory readingorder spokennames
    menus displaychoice x11windowing platform guard builder windowbuilder windowplacement form mdiframe windows keyorder)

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
            elseif(folder STREQUAL "core" AND target STREQUAL "core")
                get_filename_component(includer "${source}" NAME_WE)
                get_filename_component(included "${CMAKE_MATCH_1}" NAME_WE)
                list(FIND core_order "${includer}" includer_at)
                list(FIND core_order "${included}" included_at)
                if(includer_at LESS 0)
                    string(APPEND problems "\n  ${source}: a core file the order does not place")
                elseif(included_at LESS 0 OR included_at GREATER includer_at)
                    string(STRIP "${line}" line)
                    string(APPEND problems "\n  ${source}: ${line} (later in core's order)")
                endif()
            endif()
        endif()
    endforeach()
endforeach()

if(checked EQUAL 0)
    message(FATAL_ERROR "no includes found under ${SRC}")
endif()
if(problems)
    message(FATAL_ERROR "includes that point the wrong way (app -> features -> core -> rules, and core in its order):${problems}")
endif()
message(STATUS "${checked} includes point one way")
