# the_deb(DIR OUT_VAR): the one quelgen_*.deb in DIR; stops when there is none or more than one.
function(the_deb dir out_var)
    file(GLOB debs ${dir}/quelgen_*.deb)
    list(LENGTH debs count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "expected one quelgen_*.deb in ${dir}, found ${count}")
    endif()
    set(${out_var} ${debs} PARENT_SCOPE)
endfunction()
