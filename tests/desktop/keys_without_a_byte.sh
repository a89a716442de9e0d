#!/usr/bin/env bash
# Keys that give no byte: at the question arrows and function keys type
# nothing, and at "Press any key to continue" an arrow is a key like any
# other, which ends the process with 0.
source "$(dirname "$0")/lib.sh"

start_at_question
press Left F5 7 Home
wait_for_row 19 " Comparative Value 7"
press Return
wait_for_row 25 "Press any key to continue"
press Up
expect_exit 0
echo "keys without a byte: ok"
