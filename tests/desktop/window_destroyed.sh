#!/usr/bin/env bash
# Another client destroys the window: that is a request to end, as a close
# is. The process ends within 5 s with the close's exit code, 0. Once while
# the question waits, once with the run held by a pause after the answer,
# and once in the middle of the list, at the dialog of a write stopped by a
# file size limit.
source "$(dirname "$0")/lib.sh"

start_x
listed_bytes=0
case "$1" in
  at-question)
    program_at_question
    ;;
  paused)
    program_at_question
    type_answer "10.5"
    press ctrl+Num_Lock
    press Return
    sleep 0.5
    ;;
  in-the-list)
    program_at_question file-size-limit=10
    type_answer "10.5"
    press Return
    wait_for_dialog yes-no "Unhandled Error #75" "Path/File access error"
    listed_bytes=10240
    ;;
  *) fail "no case $1" ;;
esac
step "destroying the window from another client"
"$DESTROY_WINDOW" "$window"
expect_exit 0 5
golden="$BORVANE_SOURCE_DIR/tests/golden/Ammo_10.5.txt"
cmp <(head -c "$listed_bytes" "$golden") "$app/Ammo.txt" || fail "Ammo.txt is not the first $listed_bytes bytes of the list"
echo "window destroyed ($1): ok"
