#!/usr/bin/env bash
# Ctrl+Space types byte 0, one key that the question refuses: Ctrl+Space, 5,
# 6 is the answer 56, and the list is the one that typing 56 gives.
source "$(dirname "$0")/lib.sh"

# Answers with the keys given to xdotool and keeps the list as $1.
answer_with() {
  local list=$1
  shift
  program_at_question
  press "$@"
  wait_for_row 19 " Comparative Value 56"
  press Return
  wait_for_row 25 "Press any key to continue"
  press space
  expect_exit 0
  mv "$app/Ammo.txt" "$scratch/$list"
}

start_x
answer_with after_ctrl_space.txt ctrl+space 5 6
answer_with typed.txt 5 6
[ -s "$scratch/typed.txt" ] || fail "no list for 56"
cmp "$scratch/typed.txt" "$scratch/after_ctrl_space.txt" || fail "Ctrl+Space, 5, 6 gave another list than 56"
echo "Ctrl+Space: ok"
