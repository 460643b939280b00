#!/usr/bin/env bash
# Builds the game for 64-bit Windows on Debian and tests it under Wine: the libraries come from Debian's source
# packages, cross-built into a prefix cached outside the clone; the game folder's content is generated natively
# and packed as it is. Leaves build-windows/aerovinta-<version>-windows-x64.zip.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/debian-source.sh

cache=${AEROVINTA_CACHE:-$HOME/.cache/aerovinta}
build_dir=${BUILD_DIR:-build-windows}
native_dir=${NATIVE_BUILD_DIR:-build}
toolchain=$PWD/cmake/windows-x64.cmake
export DEBSRC_CACHE=$cache/debian-source DEBSRC_TOOLCHAIN=$toolchain

# The long balance flights stay out of the Wine pass, as they do in the sanitizer pass.
test_exclude='AutopilotWinRate|CarelessPilot|WholeGame'

install_tools() {
  debsrc_enable_sources
  scripts/setup.sh
  debsrc_install_packages dpkg-dev zip g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine wine64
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

# The prefix of the Windows libraries, built when missing. Its name is keyed by the package versions, this
# script, the shell functions and the toolchain, so any change builds a new one and drops the old.
libraries_prefix() {
  local key
  key=$( (debsrc_prefix_key libogg libvorbis freetype libsdl2 googletest -- \
    scripts/windows.sh scripts/debian-source.sh "$toolchain"
  x86_64-w64-mingw32-g++-posix --version) | sha256sum | cut -c1-16)
  local prefix=$cache/windows-x64-$key
  if [ ! -f "$prefix/.complete" ]; then
    rm -rf "$cache"/windows-x64-*
    DEBSRC_PREFIX=$prefix build_libraries >&2
    touch "$prefix/.complete"
  fi
  echo "$prefix"
}

install_tools
prefix=$(libraries_prefix)
echo "Windows libraries: $prefix"
