#!/usr/bin/env bash
# Two copies in one folder. The first holds "Ammo.txt" from the moment it
# opens it; a second one started meanwhile gets error 70 "Permission denied"
# when it would open it, leaves it as it is, and No ends that copy with 1.
# The first then writes its whole list, the reference list byte for byte.
source "$(dirname "$0")/lib.sh"

start_at_question
first_window=$window first_pid=$program_pid first_log=$program_log
# Something only the second copy could take away: the first copy writes from
# the file's start and covers it.
printf 'marker' >"$app/Ammo.txt"

start_program another-copy
find_window "$first_window"
wait_for_dialog yes-no "Unhandled Error #70" "Permission denied"
click_button No
expect_exit 1
[ "$(cat "$app/Ammo.txt")" = marker ] || fail "the second copy changed Ammo.txt"

window=$first_window program_pid=$first_pid program_log=$first_log
type_answer "10.5"
press Return
wait_for_row 25 "Press any key to continue"
press space
expect_exit 0
cmp "$BORVANE_SOURCE_DIR/tests/golden/Ammo_10.5.txt" "$app/Ammo.txt" || fail "the first copy's list differs from the reference"
echo "two copies: ok"
