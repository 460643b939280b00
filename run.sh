#!/usr/bin/env bash
# Builds the game and starts it from its own folder.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target game
cd build/game
exec ./aerovinta "$@"
