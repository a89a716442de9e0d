#!/usr/bin/env bash
# "10.5" and Enter run the catalogue and the listing; a key typed while they
# run is thrown away, and the first key after "Press any key to continue"
# ends the process with 0. When the reference list is checked in, the
# "Ammo.txt" written must be that list byte for byte.
source "$(dirname "$0")/lib.sh"

start_at_question
type_answer "10.5"
# Enter and a second key in one burst: the second arrives while the routine
# is busy, and the closing prompt must discard it.
step "pressing Return and x in one burst"
"$SEND_KEYS" "$window" Return x
wait_for_row 25 "Press any key to continue"
sleep 0.5
still_running || fail "a key pressed before the closing prompt ended the wait"
press space
expect_exit 0

golden="$BORVANE_SOURCE_DIR/tests/golden/Ammo_10.5.txt"
if [ -f "$golden" ]; then
  cmp "$golden" "$app/Ammo.txt" || fail "Ammo.txt differs from $golden"
else
  [ -s "$app/Ammo.txt" ] || fail "Ammo.txt is empty"
fi
echo "answer and close: ok"
