#!/usr/bin/env bash
# A read-only "Ammo.txt" cannot be opened for output: the dialog for error
# 70 "Permission denied" on the help screen's set-up; No exits 1 and the
# file keeps what it had.
source "$(dirname "$0")/lib.sh"

printf 'read only\r\n' >"$app/Ammo.txt"
chmod 444 "$app/Ammo.txt"
cp "$app/Ammo.txt" "$scratch/Ammo.before"

start_x
start_program unprivileged
find_window
wait_for_dialog yes-no "Unhandled Error #70" "Permission denied"
click_button No
expect_exit 1
cmp "$scratch/Ammo.before" "$app/Ammo.txt" || fail "Ammo.txt was changed"
echo "read-only result file: ok"
