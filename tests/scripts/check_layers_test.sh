#!/usr/bin/env bash
# The layering check passes on the tree as it is and catches one injected include of each kind of violation,
# in either include form.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/src" "$work/src"

check() { SRC_DIR="$work/src" "$root/scripts/check-layers.sh" 2>&1; }

if ! out=$(check); then
  echo "the tree as it is fails the check:"$'\n'"$out"
  exit 1
fi

failures=0
# file to inject into | include line | what the violation is
while IFS='|' read -r file line what; do
  cp "$work/src/$file" "$work/saved"
  echo "$line" >>"$work/src/$file"
  if out=$(check); then
    echo "not caught: $what ($file: $line)"
    failures=$((failures + 1))
  elif [[ "$out" != *"layering: $file includes"* ]]; then
    echo "caught, but not named: $what: $out"
    failures=$((failures + 1))
  fi
  cp "$work/saved" "$work/src/$file"
done <<'CASES'
gfx/Sprite.cpp|#include "game/Game.h"|a lower layer includes a higher one
gfx/Sprite.cpp|#include <game/Game.h>|the same in angle brackets
game/Game.cpp|#include "menu/Menu.h"|the game includes the menu
menu/Menu.cpp|#include <game/Game.h>|the menu includes the game
ui/WindowButton.cpp|#include "core/Application.h"|a window object includes the mode interfaces
core/Timer.cpp|#include "app/Entry.h"|the shared core includes the start-up
data/ProfileStore.cpp|#include "platform/System.h"|the data files include the SDL part of the platform
platform/portable/FileSystem.cpp|#include "platform/Window.h"|the portable part includes the SDL part
platform/portable/FileSystem.cpp|#include <SDL.h>|the portable part includes SDL
game/Airplane.cpp|#include <SDL.h>|SDL outside the platform layer
ui/WindowButton.cpp|#include "ft2build.h"|FreeType outside the platform layer
menu/Menu.cpp|#include <fontconfig/fontconfig.h>|fontconfig outside the platform layer
data/ConfigReader.cpp|#include <unistd.h>|an operating-system header outside the platform layer
game/Game.cpp|#include <vorbis/vorbisfile.h>|the music library outside the audio layer
CASES
exit $((failures > 0))
