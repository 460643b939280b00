#!/usr/bin/env bash
# Checks that includes point down the layers: each folder of src/ may include only the folders listed for it,
# and only the platform layer sees SDL, FreeType, fontconfig, stb and the operating system (its portable part
# sees the operating system only). Both include forms are read: "…" and <…>. Prints every offending include
# and fails when there is one. SRC_DIR checks another tree (the script's own test uses it).
#
# From the bottom up:
#   math → platform/portable → platform → data, gfx, audio, input → ui (window objects) → core (what the
#   game and the menu share) → game, menu (each sees the other only through core's mode interfaces) → app
set -uo pipefail
cd "${SRC_DIR:-$(dirname "$0")/../src}" || exit 2

declare -A allowed=(
  [math]="math"
  [platform/portable]="platform/portable math"
  [platform]="platform math"
  [data]="data platform/portable math"
  [gfx]="gfx platform math"
  [audio]="audio platform math"
  [input]="input gfx platform math"
  [ui]="ui gfx audio platform math"
  [core]="core gfx audio input data platform math"
  [game]="game core ui gfx audio input data platform math"
  [menu]="menu core ui gfx audio input data platform math"
  [app]="app core game menu ui gfx audio input data platform math"
)

# Libraries and operating-system headers, and the layers that may include them.
declare -A library_layers=(
  [media]="platform"
  [system]="platform platform/portable"
  [vorbis]="audio"
)

# The layer of a path under src/: its first folder, or platform/portable. Sets `layer`.
layer_of() {
  case "$1" in
    platform/portable/*) layer="platform/portable" ;;
    *) layer="${1%%/*}" ;;
  esac
}

# The library family of an angle-bracket include, or nothing for the standard library. Sets `family`.
library_of() {
  case "$1" in
    SDL* | ft2build.h | freetype/* | fontconfig/* | stb_*) family=media ;;
    vorbis/* | ogg/*) family=vorbis ;;
    windows.h | shlobj.h | pthread.h | sched.h | unistd.h | fcntl.h | dirent.h | sys/* | emscripten*) family=system ;;
    *) family="" ;;
  esac
}

status=0
report() {
  echo "layering: $1 includes $2" >&2
  status=1
}

include_pattern='#[[:space:]]*include[[:space:]]*[<"]([^">]+)[">]'
while IFS=: read -r file _ include; do
  file=${file#./}
  layer_of "$file"
  row=" ${allowed[$layer]:-} "
  [[ "$row" != "  " ]] || continue
  [[ "$include" =~ $include_pattern ]] || continue
  target=${BASH_REMATCH[1]}
  library_of "$target"
  if [[ -n "$family" ]]; then
    [[ " ${library_layers[$family]} " == *" $layer "* ]] || report "$file" "$target"
    continue
  fi
  [[ "$target" == */* ]] || continue
  layer_of "$target"
  [[ -n "${allowed[$layer]:-}" ]] || continue
  # A layer that may see the platform may see its portable part too.
  [[ "$row" == *" $layer "* || "$row" == *" ${layer%%/*} "* ]] || report "$file" "$target"
done < <(grep -rnE '^ *# *include *[<"]' --include='*.h' --include='*.cpp' .)
exit $status
