#!/usr/bin/env bash
# Checks that includes point down the layers: each folder of src/ may include only the folders listed for it.
# The window objects know nothing of the game or the menu; the game and the menu meet only through the mode
# interfaces of app/Application.h. Prints every offending include and fails when there is one.
set -uo pipefail
cd "$(dirname "$0")/../src"

declare -A allowed=(
  [math]="math"
  [platform]="platform math"
  [data]="data math platform/portable"
  [gfx]="gfx platform math"
  [audio]="audio platform math"
  [input]="input gfx platform math"
  [ui/Window]="ui/Window gfx audio platform math"
  [ui]="ui app/Application.h app/FadeScreen.h app/Timer.h app/WindowProcedure.h gfx audio input data platform math"
  [game]="game ui/Window app/Application.h app/FadeScreen.h app/Timer.h gfx audio input data platform math"
  [app]="app game ui gfx audio input data platform math"
)

layer_of() {
  case "$1" in
    ui/Window*) echo "ui/Window" ;;
    *) echo "${1%%/*}" ;;
  esac
}

status=0
while IFS=: read -r file _ include; do
  target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$include")
  [[ "$target" == */* ]] || continue
  file=${file#./}
  layer=$(layer_of "$file")
  ok=0
  for prefix in ${allowed[$layer]}; do
    [[ "$target" == "$prefix"* ]] && ok=1 && break
  done
  if [[ $ok -eq 0 ]]; then
    echo "layering: $file includes $target" >&2
    status=1
  fi
done < <(grep -rn '#include "' --include='*.h' --include='*.cpp' .)
exit $status
