# Builds the slip targets: the one without a slip must compile, each slip must fail with the
# compiler's message for it (GCC's wording, then Clang's), read in the C locale for plain quotes.
set(expected
    "1|no member named 'txtLevle'"
    "2|RowName<QLineEdit>"
    "3|Control(Ref)?<QLineEdit>.*Control<qg::Frame>|Control<qg::Frame>.*Control(Ref)?<QLineEdit>"
    "4|could not convert .*txtLevel.* to .*SpokenName|no matching constructor for initialization of .*SpokenName"
    "5|no matching function for call to .*connect|no matching member function for call to 'connect'"
    "6|'class QLineEdit' has no member named 'setCurrentIndex'|no member named 'setCurrentIndex' in 'QLineEdit'"
    "7|RowName<QComboBox>|no viable conversion from .*ControlRef<QLineEdit>"
    "8|'cmdRol_Click' is not a member of|no member named 'cmdRol_Click'"
    "9|no member named 'txtLevle'")

execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C LANG=C ${CMAKE_COMMAND} --build ${BIN} --target names_slip_0
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The code without a slip does not compile:\n${out}")
endif()

foreach(entry ${expected})
    string(REPLACE "|" ";" parts "${entry}")
    list(POP_FRONT parts slip)
    list(JOIN parts "|" pattern)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C LANG=C ${CMAKE_COMMAND} --build ${BIN} --target names_slip_${slip}
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(result EQUAL 0)
        message(FATAL_ERROR "Slip ${slip} compiles")
    endif()
    if(NOT out MATCHES "${pattern}")
        message(FATAL_ERROR "Slip ${slip} fails, but not with the expected message:\n${out}")
    endif()
endforeach()
