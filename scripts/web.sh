#!/usr/bin/env bash
# Builds the game for the browser with emscripten on Debian: the libraries come from Debian's source packages,
# built into a prefix cached outside the clone; the game folder's content is generated natively and packed as
# it is. Leaves the site in build-web/site/ (index.html, the .js, the .wasm and the packed game folder).
#   scripts/web.sh            build the site
#   scripts/web.sh --serve    build it, then serve it on http://localhost:${PORT:-8024}/
#   scripts/web.sh --test     build it, then test it in chromium, headless (scripts/web-test.mjs)
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
source scripts/debian-source.sh

cache=${AEROVINTA_CACHE:-$HOME/.cache/aerovinta}
build_dir=${BUILD_DIR:-build-web}
native_dir=${NATIVE_BUILD_DIR:-build}
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
# Its own source cache: the Windows build may unpack the same packages at the same time.
export DEBSRC_CACHE=$cache/debian-source-web DEBSRC_TOOLCHAIN=$toolchain
# The machine's node may not be Debian's: emscripten's optimiser finds its modules (acorn) in Debian's folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

install_tools() {
  debsrc_enable_sources
  scripts/setup.sh
  debsrc_install_packages dpkg-dev emscripten fonts-dejavu-core python3
  if [ "${1:-}" = --test ]; then
    command -v node >/dev/null || debsrc_install_packages nodejs
    debsrc_install_packages chromium
    # A node without its own WebSocket client (Debian 12's) takes Debian's.
    node --experimental-websocket -e '' 2>/dev/null || debsrc_install_packages node-ws
  fi
}

# The recipe of the browser's libraries: static ones, without threads (the page needs no cross-origin
# isolation then).
build_libraries() {
  # Ogg reads its type sizes out of compiled test programs, which emscripten emits as JavaScript: they are
  # given (wasm32's fixed-width types).
  local size sizes=()
  for size in INT16_SIZE=2 UINT16_SIZE=2 INT32_SIZE=4 UINT32_SIZE=4 INT64_SIZE=8; do
    sizes+=("-DHAVE_${size%=*}=TRUE" "-D$size")
  done
  debsrc_cmake_build libogg -DBUILD_SHARED_LIBS=OFF -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF "${sizes[@]}"
  # Emscripten's toolchain searches its own system root only: the prefix is added to it.
  local root=-DCMAKE_FIND_ROOT_PATH=$DEBSRC_PREFIX
  debsrc_cmake_build libvorbis -DBUILD_SHARED_LIBS=OFF "$root"
  debsrc_cmake_build freetype -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  debsrc_cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF "$root"
}

# The prefix of the browser's libraries, built when missing and keyed by the compiler too.
libraries_prefix() {
  emcc --version | debsrc_cached_prefix "$cache" web build_libraries libogg libvorbis freetype libsdl2
}

# The game folder's content, generated on this machine by a native build.
build_native_content() {
  cmake -S . -B "$native_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$native_dir" --target game
}

build_web() {
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_PREFIX_PATH="$1" -DCMAKE_FIND_ROOT_PATH="$1" -DAEROVINTA_NATIVE_GAME_DIR="$PWD/$native_dir/game" >/dev/null
  cmake --build "$build_dir" -j "${JOBS:-2}"
}

# The size of each file of the site, and of all of it.
report_site() {
  local site=$build_dir/site
  (cd "$site" && du -k --apparent-size index.html aerovinta.js aerovinta.wasm aerovinta.data)
  echo "Site: $site ($(du -sk --apparent-size "$site" | cut -f1) KiB)"
}

install_tools "${1:-}"
prefix=$(libraries_prefix)
echo "Web libraries: $prefix"
build_native_content
build_web "$prefix"
report_site
if [ "${1:-}" = --test ]; then
  if node --experimental-websocket -e '' 2>/dev/null; then
    node --experimental-websocket --no-warnings scripts/web-test.mjs "$build_dir/site"
  else
    node scripts/web-test.mjs "$build_dir/site"
  fi
fi
if [ "${1:-}" = --serve ]; then
  port=${PORT:-8024}
  echo "Serving on http://localhost:$port/ (Ctrl+C ends)"
  python3 -m http.server --bind 127.0.0.1 --directory "$build_dir/site" "$port"
fi
