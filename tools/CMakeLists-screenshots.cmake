# Renders the README's pictures from the real windows; run by hand, its output is committed:
#   QT_QPA_PLATFORM=offscreen <build>/quelgen-screenshots docs/screenshots
add_executable(quelgen-screenshots ${CMAKE_CURRENT_LIST_DIR}/screenshots.cpp)
target_link_libraries(quelgen-screenshots PRIVATE quelgen_lib Qt6::Test)
