# Runs the real program the way a user might from a terminal: --help and --version answer on standard
# output before any window or display is needed, and with no display to open the program ends with
# status 1 (not an abort and a core dump), after Qt's own message and a line on how to start it.
#   cmake -DPROGRAM=... -DVERSION=... -P check_command_line.cmake

cmake_minimum_required(VERSION 3.24)
foreach(var PROGRAM VERSION)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} not set")
    endif()
endforeach()

# Nothing of the caller's display reaches the program unless a case sets it. env(1) runs the program
# in its own place, so a signal that ends the program reaches execute_process as a signal (`cmake -E
# env` would turn it into status 1).
find_program(ENV_PROGRAM env REQUIRED)
set(no_display ${ENV_PROGRAM} -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

function(run case)
    execute_process(COMMAND ${ARGN}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(status "${status}" PARENT_SCOPE)
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
    message("${case}: status ${status}")
endfunction()

function(fail case what)
    message(FATAL_ERROR "${case}: ${what}\nstatus: ${status}\nstdout:\n${out}\nstderr:\n${err}")
endfunction()

# Both options are answered without a display, so before the application object exists, and
# wherever they stand among Qt's options.
run("--help" ${no_display} ${PROGRAM} -style fusion --help)
if(NOT status STREQUAL "0")
    fail("--help" "does not exit with status 0")
endif()
foreach(part "Usage: quelgen" "Quellmar" "--help" "--version" "-platform" "man quelgen")
    string(FIND "${out}" "${part}" at)
    if(at EQUAL -1)
        fail("--help" "does not print '${part}' on standard output")
    endif()
endforeach()
if(NOT err STREQUAL "")
    fail("--help" "writes on standard error")
endif()

run("--version" ${no_display} ${PROGRAM} --version --help)
if(NOT status STREQUAL "0" OR NOT out STREQUAL "quelgen ${VERSION}\n")
    fail("--version" "does not print 'quelgen ${VERSION}' alone and exit with status 0")
endif()

# A display number no X server on this machine has.
set(free 4711)
while(EXISTS /tmp/.X11-unix/X${free} OR EXISTS /tmp/.X${free}-lock)
    math(EXPR free "${free} + 1")
endwhile()

# Which line follows Qt's report depends on what Qt reports: a platform it has no plugin for is named
# as not available; a plugin that cannot reach a display gets the line on how to start quelGen.
set(not_available_line "is not available; Qt's message above lists those that are")
set(hint_line "no display to open windows on. Start quelGen from a desktop session, or on a virtual display with: xvfb-run quelgen")
foreach(case "-platform nonsense" "QT_QPA_PLATFORM=nonsense" "QT_QPA_PLATFORM=nonsense;xcb" "no DISPLAY"
             "DISPLAY without a server")
    set(named "")
    set(hint TRUE)
    if(case STREQUAL "-platform nonsense")
        run("${case}" ${no_display} ${PROGRAM} -platform nonsense)
        set(named nonsense)
        set(hint FALSE)
    elseif(case STREQUAL "QT_QPA_PLATFORM=nonsense")
        run("${case}" ${no_display} QT_QPA_PLATFORM=nonsense ${PROGRAM})
        set(named nonsense)
        set(hint FALSE)
    elseif(case STREQUAL "QT_QPA_PLATFORM=nonsense;xcb")
        # One missing, one that finds no display: both are said.
        run("${case}" ${no_display} "QT_QPA_PLATFORM=nonsense\;xcb" ${PROGRAM})
        set(named nonsense)
    elseif(case STREQUAL "no DISPLAY")
        run("${case}" ${no_display} ${PROGRAM})
    else()
        run("${case}" ${no_display} DISPLAY=:${free} ${PROGRAM})
    endif()
    if(NOT status STREQUAL "1")
        fail("${case}" "does not exit with status 1")
    endif()
    if(named)
        string(FIND "${err}" "Could not find the Qt platform plugin \"${named}\"" qt_line)
        string(FIND "${err}" "quelgen: the platform \"${named}\" asked for" ours)
        string(FIND "${err}" "${not_available_line}" reason)
        if(qt_line EQUAL -1 OR ours EQUAL -1 OR reason EQUAL -1 OR ours LESS qt_line)
            fail("${case}" "Qt's report on '${named}' and the line that it is not available do not follow each other")
        endif()
    else()
        string(FIND "${err}" "${not_available_line}" reason)
        if(NOT reason EQUAL -1)
            fail("${case}" "says a platform asked for is not available")
        endif()
        string(FIND "${err}" "could not connect to display" qt_line)
        if(qt_line EQUAL -1)
            fail("${case}" "Qt's own message is missing")
        endif()
    endif()
    string(FIND "${err}" "${hint_line}" at)
    if(hint AND at EQUAL -1)
        fail("${case}" "the line on how to start quelGen without a display is missing")
    elseif(NOT hint AND NOT at EQUAL -1)
        fail("${case}" "blames a missing display")
    endif()
endforeach()
message("the command line is answered and a missing display ends the program with status 1")
