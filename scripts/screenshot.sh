#!/usr/bin/env bash
# Makes the README's picture with the game's own screenshot key: starts the game on a virtual X display (Xvfb),
# plays a steps file with xdotool to reach the wanted view, presses F12 and keeps the PNG the game saved.
#
#   scripts/screenshot.sh [steps file] [output PNG]
#
# Defaults: scripts/screenshot-level.steps and docs/screenshot.png. A steps file has one step a line:
#   wait <seconds>        click <x> <y>        key <xdotool key name>        type <text>
# Coordinates are window pixels, which equal the game's 1366 x 768 screen units in the windowed game.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--session" ]; then
  # Inside the virtual display: $2 is the steps file, $3 the output.
  steps=$2
  output=$3
  build/game/aerovinta --windowed &
  game=$!
  window=$(xdotool search --sync --onlyvisible --name '^Aerovinta' | head -n 1)
  # No window manager runs on the virtual display, so the game gets the keyboard focus by hand.
  xdotool windowfocus --sync "$window"
  sleep 1
  while read -r verb rest; do
    case $verb in
      '' | '#'*) ;;
      wait) sleep "$rest" ;;
      click)
        read -r x y <<<"$rest"
        xdotool mousemove --window "$window" "$x" "$y" sleep 0.2 click 1
        ;;
      key) xdotool key "$rest" ;;
      type) xdotool type --delay 80 "$rest" ;;
      *)
        echo "screenshot: unknown step '$verb' in $steps" >&2
        kill -TERM "$game"
        exit 2
        ;;
    esac
    sleep 0.3
  done <"$steps"
  xdotool key F12
  folder="$APPDATA/Aerovinta/screenshots"
  for _ in $(seq 50); do
    picture=$(find "$folder" -name '*.png' 2>/dev/null | head -n 1 || true)
    [ -n "$picture" ] && break
    sleep 0.2
  done
  kill -TERM "$game"
  wait "$game" || true
  if [ -z "${picture:-}" ]; then
    echo "screenshot: the game saved no picture" >&2
    exit 1
  fi
  mkdir -p "$(dirname "$output")"
  cp "$picture" "$output"
  echo "Wrote $output"
  exit 0
fi

steps=$(realpath "${1:-scripts/screenshot-level.steps}")
output=$(realpath -m "${2:-docs/screenshot.png}")
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target game
# A fresh save folder: the picture starts from a first run, whatever this machine has saved.
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
APPDATA=$save SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --session "$steps" "$output"
