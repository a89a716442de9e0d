# The desktop tests: the real program under a private X server, driven by
# xdotool and read back from screenshots.

find_package(X11 REQUIRED)
add_executable(send_delete_window ${CMAKE_SOURCE_DIR}/tests/desktop/send_delete_window.c)
target_link_libraries(send_delete_window PRIVATE X11::X11)

function(borvane_desktop_test name script)
  add_test(NAME desktop_${name} COMMAND bash ${CMAKE_SOURCE_DIR}/tests/desktop/${script} ${ARGN})
  set_tests_properties(desktop_${name} PROPERTIES
    LABELS desktop
    TIMEOUT 60
    ENVIRONMENT "BORVANE_BUILD_DIR=${CMAKE_BINARY_DIR};BORVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR};SEND_DELETE_WINDOW=$<TARGET_FILE:send_delete_window>")
endfunction()

borvane_desktop_test(help_screen help_screen.sh)
borvane_desktop_test(answer_and_close answer_and_close.sh)
borvane_desktop_test(close_button_at_question close_at_question.sh close-button)
borvane_desktop_test(alt_f4_at_question close_at_question.sh alt-f4)
