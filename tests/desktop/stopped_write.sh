#!/usr/bin/env bash
# A write that the system stops part way is a failed write, not the end of
# the process: the listing meets the dialog for error 75 "Path/File access
# error", No exits 1, and what went out before stays, the start of the list
# of 10.5. Once with a file size limit of 10 blocks (10,240 bytes) on the
# program, once with "Ammo.txt" a FIFO whose reader takes 5,000 bytes and
# goes.
source "$(dirname "$0")/lib.sh"

golden="$BORVANE_SOURCE_DIR/tests/golden/Ammo_10.5.txt"
start_x
case "$1" in
  file-size-limit)
    program_at_question file-size-limit=10
    received=$app/Ammo.txt expected_bytes=10240
    ;;
  reader-gone)
    mkfifo "$app/Ammo.txt"
    head -c 5000 <"$app/Ammo.txt" >"$scratch/received" &
    pids+=($!)
    # The program opens the FIFO without waiting, which fails without a
    # reader: opening it here waits until the reader has it. Held until the
    # program has it too, lest the reader see the end of an empty stream.
    step "waiting for the reader"
    exec 4>"$app/Ammo.txt"
    program_at_question 4>&-
    exec 4>&-
    received=$scratch/received expected_bytes=5000
    ;;
esac
type_answer "10.5"
press Return
wait_for_dialog yes-no "Unhandled Error #75" "Path/File access error"
click_button No
expect_exit 1
cmp <(head -c "$expected_bytes" "$golden") "$received" || fail "not the first $expected_bytes bytes of the list"
echo "stopped write ($1): ok"
