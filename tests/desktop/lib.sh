# Shared by the desktop tests: a private X server, the program in a scratch
# folder, finding its window, typing, and reading the screen cell by cell.
# Needs BORVANE_BUILD_DIR; SEND_DELETE_WINDOW for closing under a bare server,
# SEND_KEYS for keys that must arrive in one burst.
set -euo pipefail

scratch=$(mktemp -d)
app="$scratch/app"
elsewhere="$scratch/elsewhere"
mkdir -p "$app" "$elsewhere"
pids=()
program_pid=
program_pids=()
program_log=/dev/null

# Every wait of a test shares one budget, kept below CTest's timeout: a run
# that is only slow fails here, saying where it was, and still cleans up its
# X server and program, which a test killed by CTest would leave behind.
budget_end=$((SECONDS + ${BORVANE_DESKTOP_BUDGET:-100}))
current_step="setting up"

# Names what the test does next. The log goes to standard error, which CTest
# shows for a failed or timed-out test: the last line tells where it stuck.
step() {
  current_step=$*
  echo "[${SECONDS}s] $current_step" >&2
}

# The end of a wait of up to $1 seconds, never past the test's budget.
deadline() {
  local end=$((SECONDS + $1))
  echo $((end < budget_end ? end : budget_end))
}

# An X client that never answers must not hold the test until CTest kills it:
# import, for one, can hang for good when the window goes while it reads it.
x_client() { timeout 10 "$@"; }

cleanup() {
  local status=$?
  local i
  for i in "${program_pids[@]}"; do kill "$i" 2>/dev/null || true; done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ "$status" -ne 0 ] && [ -d "$scratch" ]; then
    echo "screenshots and files kept in $scratch" >&2
  else
    rm -rf "$scratch"
  fi
  exit "$status"
}
trap cleanup EXIT

fail() {
  echo "FAIL after ${SECONDS}s, while $current_step: $*" >&2
  exit 1
}

# A display number the server picks itself, so that parallel tests never
# meet. Servers started elsewhere at the same moment can still take the
# number from under it: then it is started again.
start_x() {
  step "starting Xvfb"
  local attempt end_by fd_file="$scratch/display"
  for ((attempt = 0; attempt < 5; attempt++)); do
    rm -f "$fd_file"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd_file" 2>>"$scratch/xvfb.log" &
    local server=$!
    end_by=$(deadline 10)
    while ((SECONDS < end_by)); do
      [ -s "$fd_file" ] && break
      kill -0 "$server" 2>/dev/null || break
      sleep 0.05
    done
    if [ -s "$fd_file" ]; then
      export DISPLAY=":$(head -n1 "$fd_file")"
      if x_client xdotool getdisplaygeometry >/dev/null 2>&1 && kill -0 "$server" 2>/dev/null; then
        pids+=("$server")
        return 0
      fi
    fi
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  done
  fail "Xvfb did not start"
}

start_window_manager() {
  step "starting openbox"
  openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
  pids+=($!)
  local end_by
  end_by=$(deadline 15)
  while ((SECONDS < end_by)); do
    x_client xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  fail "openbox did not start"
}

# Copies the program and the font into the scratch folder and starts it from
# another folder. Options: no-font leaves the font out; unprivileged runs it
# as user nobody when the test runs as root, whom file modes do not stop;
# another-copy starts one more copy of what is there, beside a running one;
# file-size-limit=N limits the files the program writes to N blocks of 1024
# bytes (ulimit -f), for the program alone; env=NAME=VALUE sets a variable
# in the program's environment alone.
# The program's output goes to borvane.log, a second copy's to borvane2.log.
start_program() {
  step "starting the program $*"
  local font=yes copy=yes log=borvane.log as=() blocks= variables=()
  for option in "$@"; do
    case "$option" in
      no-font) font=no ;;
      unprivileged) if [ "$(id -u)" -eq 0 ]; then as=(setpriv --reuid=65534 --regid=65534 --clear-groups --); fi ;;
      another-copy) copy=no log=borvane2.log ;;
      file-size-limit=*) blocks=${option#*=} ;;
      env=*) variables+=("${option#env=}") ;;
    esac
  done
  if [ "$copy" = yes ]; then
    cp "$BORVANE_BUILD_DIR/borvane" "$app/"
    [ "$font" = no ] || cp "$BORVANE_BUILD_DIR/DroidSansMono.ttf" "$app/"
  fi
  chmod 755 "$scratch"
  (
    cd "$elsewhere"
    [ -z "$blocks" ] || ulimit -f "$blocks"
    exec env "${variables[@]}" "${as[@]}" ../app/borvane
  ) >"$scratch/$log" 2>&1 &
  program_pid=$!
  program_pids+=("$program_pid")
  program_log=$scratch/$log
}

# The cell of the program's font in pixels: DroidSansMono at 22 pixels, whose
# 80 x 25 cells make the help screen's 1040 x 550 window. The start-up font,
# which a failed font load leaves, has cells of 8 x 16.
font_cell_width=13 font_cell_height=22
startup_cell_width=8 startup_cell_height=16

# Sets `window` to the program's window; with an argument, to a window other
# than that one (a second copy's).
window=
find_window() {
  step "finding the window"
  local end_by other=${1:-none}
  end_by=$(deadline 30)
  while ((SECONDS < end_by)); do
    window=$(x_client xdotool search --name '^Untitled$' 2>/dev/null | grep -vx "$other" | head -n1 || true)
    [ -n "$window" ] && return 0
    still_running || fail "the program ended"
    sleep 0.05
  done
  fail "no window titled Untitled"
}

# A key that ends the program takes its window with it, and xdotool then
# fails to send the key's release: what a key did is checked afterwards
# instead of xdotool's status.
type_text() {
  step "typing \"$1\""
  x_client xdotool type --window "$window" --delay 20 "$1" 2>/dev/null || true
}
press() {
  step "pressing $*"
  x_client xdotool key --window "$window" "$@" 2>/dev/null || true
}
# Types an answer to the question and waits until the screen shows it;
# pressing Enter is the test's own step.
type_answer() {
  type_text "$1"
  wait_for_row 19 " Comparative Value $1"
}
# Keys as the keyboard gives them (XTEST), not sent to the window: they go
# to the window under the pointer, and to every client that selected key
# presses on it.
press_on_keyboard() {
  step "pressing $* on the keyboard"
  x_client xdotool mousemove --window "$window" 10 10 2>/dev/null || true
  x_client xdotool key "$@" 2>/dev/null || true
}

# Waits up to $2 seconds (20 unless given) for the program to end, checks its
# exit code, and fails on any sanitizer's report in its output.
expect_exit() {
  step "waiting for the program to exit with $1"
  local expected=$1 end_by
  end_by=$(deadline "${2:-20}")
  while ((SECONDS < end_by)); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$program_pid" 2>/dev/null && fail "the program is still running"
  local status=0 running=() pid
  wait "$program_pid" || status=$?
  # Its number may belong to another process from now on: never kill it.
  for pid in "${program_pids[@]}"; do [ "$pid" = "$program_pid" ] || running+=("$pid"); done
  program_pids=("${running[@]}")
  program_pid=
  if grep -q 'Sanitizer' "$program_log"; then
    cat "$program_log" >&2
    fail "a sanitizer reported a fault"
  fi
  [ "$status" -eq "$expected" ] || fail "exit code $status, expected $expected"
}

still_running() { kill -0 "$program_pid" 2>/dev/null; }

shot() { x_client import -window "$window" "$scratch/$1.png" 2>/dev/null || fail "no screenshot of the window (has the program ended?)"; }

# For polling: a window that is not mapped yet (a window manager maps it in
# its own time) gives no screenshot, which is only a failure once the
# program has ended.
poll_shot() {
  x_client import -window "$window" "$scratch/$1.png" 2>/dev/null && return 0
  still_running || fail "the program ended"
  sleep 0.1
  return 1
}

window_size() { identify -format '%wx%h' "$scratch/$1.png"; }

# The colours of a screenshot, one #RRGGBB a line.
colours() { convert "$scratch/$1.png" -unique-colors -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | sort -u; }

# 25 lines of 80 characters: '#' for a cell with ink (any pixel that is not
# white), '.' for a blank one. Each cell's pixels averaged: only a cell of
# pure white stays white.
cell_ink() {
  local cell_width=$1 cell_height=$2
  convert "$scratch/$3.png" -crop "$((80 * cell_width))x$((25 * cell_height))+0+0" +repage \
    -colorspace gray -scale '80x25!' -depth 16 txt:- |
    awk -F'[,: ]+' 'NR > 1 { ink[$2, $1] = ($0 ~ /#FFFFFFFFFFFF/) ? "." : "#" }
         END { for (r = 0; r < 25; r++) { s = ""; for (c = 0; c < 80; c++) s = s ink[r, c]; print s } }'
}

# The same mask for expected text: one line a row, 25 rows.
text_ink() {
  awk '{ s = ""; for (c = 1; c <= 80; c++) { ch = substr($0, c, 1); s = s ((ch == "" || ch == " ") ? "." : "#") } print s }
       END { for (r = NR; r < 25; r++) { s = ""; for (c = 0; c < 80; c++) s = s "."; print s } }'
}

# The ink of the screen while the question waits, the entry typed so far
# after the prompt.
help_screen_with() {
  { cat "$(dirname "${BASH_SOURCE[0]}")/../golden/help_text.txt"; printf ' Comparative Value %s\n' "$1"; } | text_ink
}

# Fails unless the screenshot's cells show the help screen with that entry.
expect_help_screen() {
  local entry=$1 cw=$2 ch=$3 name=$4 expected got
  expected=$(help_screen_with "$entry")
  got=$(cell_ink "$cw" "$ch" "$name")
  if [ "$got" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$got") >&2 || true
    fail "the cells with ink differ from the help screen with \"$entry\""
  fi
}

# Polls screenshots until row `row` (1-based) shows the ink of `text`, in
# cells of the size given (the program's font's unless given).
wait_for_row() {
  step "waiting for row $1 to show \"$2\""
  local row=$1 text=$2 cw=${3:-$font_cell_width} ch=${4:-$font_cell_height} expected got end_by
  end_by=$(deadline 30)
  expected=$(printf '%s\n' "$text" | text_ink | head -n1)
  while ((SECONDS < end_by)); do
    poll_shot poll || continue
    got=$(cell_ink "$cw" "$ch" poll 2>/dev/null | sed -n "${row}p" || true)
    [ "$got" = "$expected" ] && return 0
    sleep 0.1
  done
  fail "row $row never showed \"$text\""
}

# The program started with the options of start_program, its window found,
# and its question waiting.
program_at_question() {
  start_program "$@"
  find_window
  wait_for_row 19 " Comparative Value"
}

# How most tests begin: a private X server, and the program on it at its
# question.
start_at_question() {
  start_x
  program_at_question "$@"
}

# Polls screenshots until one shows the dialog (yes-no or ok) with the
# caption and message; sets `probe` to what dialog_probe said (the step and
# the buttons' centres).
probe=
wait_for_dialog() {
  step "waiting for the $1 dialog \"$2\""
  local kind=$1 caption=$2 message=$3 end_by
  end_by=$(deadline 30)
  while ((SECONDS < end_by)); do
    poll_shot dialog || continue
    if probe=$(convert "$scratch/dialog.png" -depth 8 ppm:- | "$DIALOG_PROBE" "$kind" "$caption" "$message"); then
      return 0
    fi
    sleep 0.1
  done
  fail "no $kind dialog \"$caption\" with \"$message\""
}

# Clicks a dialog button by its label, at the centre the probe reported.
click_button() {
  local x y
  read -r x y < <(awk -v label="$1" '$1 == "button" && $2 == label { print $3, $4 }' <<<"$probe")
  [ -n "$x" ] || fail "no button $1"
  step "clicking $1"
  x_client xdotool mousemove --window "$window" "$x" "$y" click 1 2>/dev/null || true
}
