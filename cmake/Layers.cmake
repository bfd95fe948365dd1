# The program's layers, each a static library that may link only the layers below it:
#   quelgen_rules (QtCore) <- quelgen_core (Widgets) <- quelgen_d20, _setting, _world <- quelgen_app
#
# quelgen_layer(<name> LINKS <libraries> SOURCES <files>) makes one. With the tests built, each layer
# also gets a small program that links the whole of its archive against only what it is allowed:
# a call into a layer it does not list leaves a symbol undefined and that link fails.

set(QUELGEN_LAYER_SOURCES "" CACHE INTERNAL "")
set(QUELGEN_LAYERS "" CACHE INTERNAL "")

function(quelgen_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 L "" "" "LINKS;SOURCES")
    add_library(${name} STATIC ${L_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_LINKS})
    set_property(TARGET ${name} PROPERTY QUELGEN_ALLOWED_LINKS ${L_LINKS})
    set(QUELGEN_LAYER_SOURCES ${QUELGEN_LAYER_SOURCES} ${L_SOURCES} CACHE INTERNAL "")
    set(QUELGEN_LAYERS ${QUELGEN_LAYERS} ${name} CACHE INTERNAL "")
endfunction()

# Every file under <dir> matching <patterns> must be one of <listed> (paths relative to the
# source root): a file that no library names would otherwise be left out without a word.
function(quelgen_check_listed dir patterns listed)
    set(globs "")
    foreach(pattern IN LISTS patterns)
        list(APPEND globs "${dir}/${pattern}")
    endforeach()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${globs})
    set(missing "")
    foreach(file IN LISTS found)
        if(NOT file IN_LIST listed)
            string(APPEND missing "\n  ${file}")
        endif()
    endforeach()
    if(missing)
        message(FATAL_ERROR "files that no target lists (add each to its layer or test list):${missing}")
    endif()
endfunction()

# One link check per layer: the layer's whole archive on its allowed libraries alone.
function(quelgen_check_layers)
    foreach(layer IN LISTS QUELGEN_LAYERS)
        add_executable(${layer}_links ${PROJECT_SOURCE_DIR}/cmake/layercheck.cpp)
        get_target_property(allowed ${layer} QUELGEN_ALLOWED_LINKS)
        target_link_libraries(${layer}_links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>" ${allowed})
    endforeach()
endfunction()
