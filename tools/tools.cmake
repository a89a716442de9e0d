# Build-time helpers; none of them is run by the tests.
add_executable(catalogue_report ${CMAKE_CURRENT_LIST_DIR}/catalogue_report.cpp)
target_link_libraries(catalogue_report PRIVATE borvane_calculator)
