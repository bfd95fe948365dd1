# Renders the README's pictures (docs/screenshots/*.png) from the real windows. Run by hand when
# a window changes, and commit the output:  cmake --build <build> --target screenshots
add_executable(quelgen-screenshots ${CMAKE_CURRENT_LIST_DIR}/screenshots.cpp)
target_link_libraries(quelgen-screenshots PRIVATE quelgen_app quelgen_driving Qt6::Test)

# Always the offscreen platform with its fixed 1280 x 800 screen, whatever the desktop is.
add_custom_target(screenshots
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:quelgen-screenshots> ${CMAKE_CURRENT_LIST_DIR}/../docs/screenshots
    DEPENDS quelgen-screenshots
    COMMENT "Rendering docs/screenshots"
    VERBATIM)
