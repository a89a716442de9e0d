#!/usr/bin/env bash
# Keys that give no byte: at the question arrows and function keys type
# nothing, and at "Press any key to continue" an arrow is a key like any
# other, which ends the process with 0.
source "$(dirname "$0")/lib.sh"

start_x
start_program
find_window
wait_for_row 19 " Comparative Value" 13 22
press Left F5 7 Home
wait_for_row 19 " Comparative Value 7" 13 22
press Return
wait_for_row 25 "Press any key to continue" 13 22
press Up
expect_exit 0
echo "special keys: ok"
