#!/usr/bin/env bash
# Without "DroidSansMono.ttf" beside the program, selecting the font fails:
# the dialog "Unhandled Error #258" with "Invalid handle" comes while the
# start-up screen (nothing on black) is still there, before any file is
# touched. No (the key N) exits 1 and leaves an existing "Ammo.txt" as it
# was; Yes (a click) goes on in the start-up font at 640 x 400, and keys
# typed while the dialog is open never reach the question. Closing the
# window while the dialog waits ends the run with 0.
source "$(dirname "$0")/lib.sh"

answer=$1
printf 'from an earlier run\r\n' >"$app/Ammo.txt"
cp "$app/Ammo.txt" "$scratch/Ammo.before"

start_x
start_program no-font
find_window
wait_for_dialog yes-no "Unhandled Error #258" "Invalid handle"
[ "$(window_size dialog)" = 640x400 ] || fail "window is $(window_size dialog), expected 640x400"
corner=$(convert "$scratch/dialog.png" -crop 1x1+0+0 -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}')
[ "$corner" = "#000000" ] || fail "the screen behind the dialog is $corner, not the start-up black"

case "$answer" in
  no)
    press n
    expect_exit 1
    cmp "$scratch/Ammo.before" "$app/Ammo.txt" || fail "Ammo.txt was changed"
    ;;
  yes)
    type_text "7"
    click_button Yes
    wait_for_row 19 " Comparative Value" "$startup_cell_width" "$startup_cell_height"
    shot startup_font
    [ "$(window_size startup_font)" = 640x400 ] || fail "window is $(window_size startup_font), expected 640x400"
    expect_help_screen "" "$startup_cell_width" "$startup_cell_height" startup_font
    [ "$(colours startup_font | tr '\n' ' ')" = "#000000 #FFFFFF " ] || fail "colours other than black and white"
    [ -f "$app/Ammo.txt" ] && [ ! -s "$app/Ammo.txt" ] || fail "Ammo.txt was not emptied"
    "$SEND_DELETE_WINDOW" "$window"
    expect_exit 0
    ;;
  close)
    "$SEND_DELETE_WINDOW" "$window"
    expect_exit 0
    ;;
esac
echo "font missing ($answer): ok"
