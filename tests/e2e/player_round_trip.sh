#!/usr/bin/env bash
# A player's first session with the real executable on a virtual X display, driven by synthetic X input:
# start with no save, create a profile by typing, choose Normal, start level 5, pause, go back to the menu and
# exit through the confirmation. Passes when the game exits with code 0 and gamedata.dat holds what the
# player did. Exits with 77 (skipped) when Xvfb or xdotool is not installed.
# Usage: player_round_trip.sh <aerovinta executable> <save_summary executable> [slowdown]
# The slowdown multiplies every wait (sanitizer builds run several times slower).
set -euo pipefail

game=$1
summary=$2
slowdown=${3:-1}
# Sanitizer builds: leaks of the display's own libraries are not the game's.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$0")/../x11-leaks.supp"
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A free display number, chosen by the server itself.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

mkdir -p "$work/save"
APPDATA="$work/save" SDL_AUDIODRIVER=dummy "$game" >"$work/game.log" 2>&1 &
game_pid=$!

wait_s() { sleep "$(awk -v s="$1" -v f="$slowdown" 'BEGIN { print s * f }')"; }
# Waits up to `seconds` (times the slowdown) until the save file's summary contains `text`.
wait_for_save() {
  local text=$1 tries
  tries=$(awk -v s="$2" -v f="$slowdown" 'BEGIN { print int(s * f * 10) }')
  for _ in $(seq 1 "$tries"); do
    if [ -f "$work/save/Aerovinta/gamedata.dat" ] && "$summary" "$work/save/Aerovinta" | grep -q "$text"; then
      return 0
    fi
    sleep 0.1
  done
  echo "the save file never showed: $text"; cat "$work/game.log"; exit 1
}

# Screen positions on the 1366 x 768 display (the game starts full-screen on it).
click() {
  xdotool mousemove "$1" "$2"
  wait_s 0.2
  # Held for a few frames, as a finger would: the game polls the button once per frame.
  xdotool mousedown 1
  wait_s 0.15
  xdotool mouseup 1
  wait_s 0.3
}
key() {
  xdotool keydown "$1"
  wait_s 0.15
  xdotool keyup "$1"
  wait_s 0.3
}
step() { echo "== $*"; }
alive() {
  if ! kill -0 "$game_pid" 2>/dev/null; then
    echo "the game ended early"; cat "$work/game.log"; exit 1
  fi
}

step "window and intro"
xdotool search --sync --name "Aerovinta Demo" >/dev/null
wait_s 9
alive
step "profile created by typing"
click 673 358          # (create a new profile)
xdotool type --delay 120 "Pilot"
wait_s 0.3
click 708 599          # OK
wait_for_save "profile Pilot difficulty 0 opened 0" 20
step "difficulty Normal"
click 672 357          # New game
click 672 397          # Normal
wait_s 3
step "level 5 chosen and started"
click 510 550          # Bergamo: chosen
click 510 550          # again: started
wait_for_save "opened 0x20" 20
wait_s 2
alive
step "welcome box and the first two tutorial hints closed, paused, back to the menu"
click 677 486          # welcome box OK
wait_s 0.5
click 682 414          # hint: welcome, controller
wait_s 0.5
click 226 438          # hint: airplanes arrive
wait_s 0.3
key Escape             # pause
wait_s 1
click 685 345          # pause screen: menu
wait_s 3
alive
step "exit through the confirmation"
click 672 520          # Exit
click 548 485          # Yes

status=0
for _ in $(seq 1 "$(awk -v f="$slowdown" 'BEGIN { print int(150 * f) }')"); do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    break
  fi
  sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then
  echo "the game did not quit"; cat "$work/game.log"; exit 1
fi
wait "$game_pid" || status=$?
game_pid=""
if [ "$status" -ne 0 ]; then
  echo "exit code $status"; cat "$work/game.log"; exit 1
fi

expected="profiles 1
profile Pilot difficulty 1 opened 0x20 completed 0 perfect 0 sum 0
music 50 effects 100 fullscreen 1 units 0"
actual=$("$summary" "$work/save/Aerovinta")
if [ "$actual" != "$expected" ]; then
  echo "gamedata.dat holds:"; echo "$actual"; echo "expected:"; echo "$expected"; exit 1
fi
echo "exit code 0; gamedata.dat as expected"
