# The desktop tests: the real program under a private X server, driven by
# xdotool and read back from screenshots.

find_package(X11 REQUIRED)

# Closes a window as a window manager's close button would.
add_executable(send_delete_window ${CMAKE_SOURCE_DIR}/tests/desktop/send_delete_window.c)
target_link_libraries(send_delete_window PRIVATE X11::X11)

# Sends keys in one burst, for keys that must arrive together.
add_executable(send_keys ${CMAKE_SOURCE_DIR}/tests/desktop/send_keys.c)
target_link_libraries(send_keys PRIVATE X11::X11)

# Recognises a dialog on a screenshot with the window's own painter.
add_executable(dialog_probe
  ${CMAKE_SOURCE_DIR}/tests/desktop/dialog_probe.cpp
  ${CMAKE_SOURCE_DIR}/platform/window/dialog.cpp
  ${CMAKE_SOURCE_DIR}/platform/window/builtin_font.cpp
  ${BORVANE_GENERATED_DIR}/builtin_font_8x16.inc)
target_include_directories(dialog_probe PRIVATE ${CMAKE_SOURCE_DIR} ${BORVANE_GENERATED_DIR})

# The window's parts that need no display.
add_executable(window_parts_test
  ${CMAKE_SOURCE_DIR}/tests/desktop/window_parts_test.cpp
  ${CMAKE_SOURCE_DIR}/platform/window/dialog.cpp
  ${CMAKE_SOURCE_DIR}/platform/window/builtin_font.cpp
  ${CMAKE_SOURCE_DIR}/platform/window/glyph_set.cpp
  ${CMAKE_SOURCE_DIR}/platform/window/keyboard.cpp
  ${CMAKE_SOURCE_DIR}/platform/window/window_host.cpp
  ${BORVANE_GENERATED_DIR}/builtin_font_8x16.inc)
target_include_directories(window_parts_test PRIVATE ${CMAKE_SOURCE_DIR} ${BORVANE_GENERATED_DIR})
target_link_libraries(window_parts_test PRIVATE borvane_platform GTest::gtest GTest::gtest_main)
target_compile_definitions(window_parts_test PRIVATE BORVANE_TEST_FONT="${CMAKE_BINARY_DIR}/DroidSansMono.ttf")
add_test(NAME desktop_window_parts COMMAND window_parts_test)
set_tests_properties(desktop_window_parts PROPERTIES LABELS desktop TIMEOUT 120)

function(borvane_desktop_test name script)
  add_test(NAME desktop_${name} COMMAND bash ${CMAKE_SOURCE_DIR}/tests/desktop/${script} ${ARGN})
  set_tests_properties(desktop_${name} PROPERTIES
    LABELS desktop
    TIMEOUT 120
    ENVIRONMENT "BORVANE_BUILD_DIR=${CMAKE_BINARY_DIR};BORVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR};SEND_DELETE_WINDOW=$<TARGET_FILE:send_delete_window>;SEND_KEYS=$<TARGET_FILE:send_keys>;DIALOG_PROBE=$<TARGET_FILE:dialog_probe>")
endfunction()

borvane_desktop_test(help_screen help_screen.sh)
borvane_desktop_test(refused_keys refused_keys.sh)
borvane_desktop_test(answer_and_close answer_and_close.sh)
borvane_desktop_test(pause pause.sh)
borvane_desktop_test(close_button_at_question close_at_question.sh close-button)
borvane_desktop_test(alt_f4_at_question close_at_question.sh alt-f4)
borvane_desktop_test(alt_f4_without_window_manager close_at_question.sh alt-f4-bare)
borvane_desktop_test(font_missing_no font_missing.sh no)
borvane_desktop_test(font_missing_yes font_missing.sh yes)
borvane_desktop_test(font_missing_close font_missing.sh close)
borvane_desktop_test(read_only_result_file read_only_result_file.sh)
