#!/usr/bin/env bash
# Builds the game for 64-bit Windows on Debian and tests it under Wine: the libraries come from Debian's source
# packages, cross-built into a prefix cached outside the clone; the game folder's content is generated natively
# and packed as it is. Leaves build-windows/aerovinta-<version>-windows-x64.zip.
set -euo pipefail
# A failed library build inside a command substitution stops the script too.
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
source scripts/debian-source.sh

cache=${AEROVINTA_CACHE:-$HOME/.cache/aerovinta}
build_dir=${BUILD_DIR:-build-windows}
native_dir=${NATIVE_BUILD_DIR:-build}
toolchain=$PWD/cmake/windows-x64.cmake
export DEBSRC_CACHE=$cache/debian-source DEBSRC_TOOLCHAIN=$toolchain

# The long balance flights stay out of the Wine pass, as they do in the sanitizer pass.
test_exclude='AutopilotWinRate|CarelessPilot|HumanPacedPilot|WholeGame'

install_tools() {
  debsrc_enable_sources
  scripts/setup.sh
  debsrc_install_packages dpkg-dev zip g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
    wine wine64 fonts-wine
}

# The recipe of the Windows libraries: each is linked statically, so the executable ships alone.
build_libraries() {
  debsrc_cmake_build libogg -DBUILD_SHARED_LIBS=OFF -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
  debsrc_cmake_build libvorbis -DBUILD_SHARED_LIBS=OFF
  debsrc_cmake_build freetype -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  debsrc_cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  debsrc_cmake_build googletest -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=OFF
}

# The prefix of the Windows libraries, built when missing and keyed by the toolchain file and the compiler too.
libraries_prefix() {
  {
    cat "$toolchain"
    x86_64-w64-mingw32-g++-posix --version
  } | debsrc_cached_prefix "$cache" windows-x64 build_libraries libogg libvorbis freetype libsdl2 googletest
}

# The game folder's content, generated on this machine by a native build.
build_native_content() {
  cmake -S . -B "$native_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$native_dir" --target game
}

# Built as the native game is (optimised, with debugging information), so both compute alike; the packed
# executable is stripped.
build_windows() {
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_PREFIX_PATH="$1" -DAEROVINTA_NATIVE_GAME_DIR="$PWD/$native_dir/game" >/dev/null
  cmake --build "$build_dir"
}

# Wine's prefix (its C: drive and registry) takes a while to create the first time: it is kept in the cache.
# Without an X display Wine draws into nothing (the null driver); Windows keeps Tahoma in its font folder, and
# so does this prefix.
wine_prefix() {
  export WINEPREFIX=$cache/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  if [ ! -f "$WINEPREFIX/.complete" ]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    rm -rf "$WINEPREFIX"
    DISPLAY= wineboot --init
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d x11,null /f >/dev/null
    cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    wineserver --wait
    touch "$WINEPREFIX/.complete"
  fi
}

# The zip: the executable with the game folder beside it, the licences of everything in it and a read-me.
# Every DLL the executable imports that this build has (the libraries or the compiler's runtime) is packed;
# the others are Windows' own.
pack() {
  local stage=$build_dir/$package
  rm -rf "$stage" "$stage.zip"
  mkdir -p "$stage/licenses/mingw-w64" "$stage/licenses/gcc"
  x86_64-w64-mingw32-strip -o "$stage/aerovinta.exe" "$build_dir/game/aerovinta.exe"
  local dll found
  for dll in $(x86_64-w64-mingw32-objdump -p "$stage/aerovinta.exe" | sed -nE 's/^\s*DLL Name: (.*)/\1/p'); do
    found=$(find "$1" /usr/lib/gcc/x86_64-w64-mingw32/*-posix /usr/x86_64-w64-mingw32/lib \
      -iname "$dll" -print -quit 2>/dev/null || true)
    if [ -n "$found" ]; then cp "$found" "$stage/"; fi
  done
  cp -r "$native_dir/game/data" "$native_dir/game/textures" "$native_dir/game/sound" "$stage/"
  # The scrambled twins of the data files are the game's own to write; stamps are the build's.
  find "$stage" \( -name '*.dat' -o -name '.*' \) -type f -delete
  local library
  for library in libsdl2 libogg libvorbis freetype; do
    cp -r "$1/share/licenses/$library" "$stage/licenses/"
  done
  cp /usr/share/doc/mingw-w64-common/copyright "$stage/licenses/mingw-w64/copyright"
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/gcc/copyright"
  sed -e "s/@VERSION@/$version/" -e 's/$/\r/' desktop/windows-readme.txt >"$stage/README.txt"
  (cd "$build_dir" && zip -q -r -9 -X "$package.zip" "$package")
  echo "Packed $build_dir/$package.zip ($(du -k "$build_dir/$package.zip" | cut -f1) KiB)"
}

# The command line answers as on Linux: --help and --version at once with status 0, anything else one line
# on stderr and status 2. (Lines end in CR LF on Windows.)
check_command_line() {
  local exe=$build_dir/$package/aerovinta.exe out status=0
  out=$(wine "$exe" --version | tr -d '\r')
  [ "$out" = "Aerovinta $version" ] || { echo "windows: --version printed '$out'" >&2; return 1; }
  out=$(wine "$exe" --help | tr -d '\r')
  grep -q -- '--replay FILE' <<<"$out" || { echo "windows: --help printed '$out'" >&2; return 1; }
  out=$(wine "$exe" --bogus 2>&1 >/dev/null) || status=$?
  if [ $status -ne 2 ] || [ "$(wc -l <<<"$out")" -ne 1 ]; then
    echo "windows: an unknown option ended with status $status and printed '$out'" >&2
    return 1
  fi
  echo "The command line answers as on Linux"
}

# A recorded game of tests/replays, recorded on Linux, replayed by the Windows executable must end with the
# same save file. Only the menu walk is: the game draws its random numbers from the C library's rand(), which is
# another generator on Windows, so the recordings with airplanes in them go their own way there.
replay_recorded_game() {
  local exe=$build_dir/$package/aerovinta.exe name=$1 save
  # Wine sets APPDATA itself, to a folder of its prefix.
  save=$(winepath -u "$(DISPLAY= wine cmd /c echo %APPDATA% | tr -d '\r')")/Aerovinta
  rm -rf "$save"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy DISPLAY= wine "$exe" --replay "tests/replays/$name.replay"
  if ! cmp "$save/replay/gamedata.dat" "tests/replays/$name.gamedata.dat"; then
    echo "windows: $name ends with another save file than it was recorded with on Linux" >&2
    return 1
  fi
  rm -rf "$save"
  echo "Replayed $name on Windows: the same save file as on Linux"
}

version=$(sed -nE 's/^project\(Aerovinta VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
package=aerovinta-$version-windows-x64
install_tools
prefix=$(libraries_prefix)
echo "Windows libraries: $prefix"
wine_prefix
# One Wine server for all the programs that follow (the tests' discovery too), not one for each. Its helper
# programs are started here, away from the output of the programs that follow: they outlive them.
wineserver --persistent
trap 'wineserver --kill' EXIT
DISPLAY= wine cmd /c exit >/dev/null 2>&1
build_native_content
build_windows "$prefix"
pack "$prefix"
check_command_line
# Headless: no X display, so Wine's null driver, and SDL's dummy drivers (the test programs choose them).
DISPLAY= ctest --test-dir "$build_dir" --output-on-failure -j 2 -E "$test_exclude"
replay_recorded_game menu-screens
