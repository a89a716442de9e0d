# The work after Enter, timed: loading the catalogue and writing the list.
# Not a test: run build/borvane_bench by hand.
find_package(benchmark REQUIRED)
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(borvane_bench ${BENCH_SOURCES})
target_link_libraries(borvane_bench PRIVATE borvane_calculator benchmark::benchmark benchmark::benchmark_main)
