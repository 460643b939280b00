#!/usr/bin/env bash
# Replays one recorded game with the real executable, headless, and holds the save file it ends with against
# the one kept beside the recording.
# Usage: replay_game.sh <aerovinta executable> <recording> <expected save file>
set -uo pipefail
game=$1
recording=$2
expected=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! APPDATA="$work" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --replay "$recording"; then
  echo "the replay of $(basename "$recording") failed"
  exit 1
fi
if ! cmp "$work/Aerovinta/replay/gamedata.dat" "$expected"; then
  echo "$(basename "$recording") ends with another save file than it was recorded with"
  exit 1
fi
