#!/usr/bin/env bash
# Keys the line editor refuses (a blank, "+", a letter, here between and
# after accepted digits) leave no trace anywhere on the screen.
source "$(dirname "$0")/lib.sh"

start_at_question
type_text " +a"
type_text "1 +a2x"
wait_for_row 19 " Comparative Value 12"
shot typed
expect_help_screen "12" "$font_cell_width" "$font_cell_height" typed
[ "$(colours typed | tr '\n' ' ')" = "#000000 #FFFFFF " ] || fail "colours other than black and white"
"$SEND_DELETE_WINDOW" "$window"
expect_exit 0
echo "refused keys: ok"
