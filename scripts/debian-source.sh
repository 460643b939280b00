# Shell functions (source this file) that build libraries for another platform from Debian's source packages:
# `apt-get source` fetches a package with Debian's patches, CMake cross-builds it with a toolchain file into a
# prefix. Nothing is fetched from anywhere but the Debian archive.
#
# Settings, read when a function runs:
#   DEBSRC_CACHE      folder for downloaded sources and build trees (default ~/.cache/aerovinta/debian-source)
#   DEBSRC_PREFIX     install prefix for the target platform (required by debsrc_cmake_build)
#   DEBSRC_TOOLCHAIN  CMake toolchain file of the target (required by debsrc_cmake_build)
#   DEBSRC_CMAKE      the command that runs CMake (default "cmake"; a wrapper such as "emcmake cmake" fits)
#   DEBSRC_JOBS       parallel build jobs (default 2)

debsrc_sudo() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Adds the deb-src type to Debian's package lists and updates the indexes, unless source indexes are configured.
debsrc_enable_sources() {
  if apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
    return 0
  fi
  local list
  # Debian 12 and later: deb822 files, one "Types:" line per entry.
  for list in /etc/apt/sources.list.d/debian.sources; do
    [ -f "$list" ] && debsrc_sudo sed -i -E 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb deb-src/' "$list"
  done
  # Older one-line lists: a deb-src twin after each Debian deb line.
  list=/etc/apt/sources.list
  if [ -f "$list" ] && ! grep -qE '^deb-src[[:space:]]' "$list"; then
    debsrc_sudo sed -i -E '/^deb[[:space:]].*debian/{p;s/^deb/deb-src/}' "$list"
  fi
  echo "Enabled Debian's source packages; updating the package lists"
  debsrc_sudo apt-get update -qq -o DPkg::Lock::Timeout=600
}

# Installs the Debian packages named that are missing (quietly, only when some are).
debsrc_install_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  # Another apt-get on the machine holds the lock for a while at most: wait for it.
  debsrc_sudo apt-get update -qq -o DPkg::Lock::Timeout=600
  DEBIAN_FRONTEND=noninteractive debsrc_sudo apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${missing[@]}" >/dev/null
}

# Prints the version of the source package that `apt-get source` would fetch.
debsrc_version() {
  apt-get source --print-uris -qq "$1" 2>/dev/null |
    sed -nE "s/^'[^']*' ${1}_([^ ]*)\.dsc .*/\1/p" | head -n 1
}

# Fetches the source package (kept in the cache, so later builds download nothing) and unpacks it with Debian's
# patches applied into a fresh folder; prints that folder.
debsrc_unpack() {
  local package=$1 cache=${DEBSRC_CACHE:-$HOME/.cache/aerovinta/debian-source}
  local version
  version=$(debsrc_version "$package")
  if [ -z "$version" ]; then
    echo "debian-source: no source package $package (is deb-src enabled?)" >&2
    return 1
  fi
  local downloads=$cache/downloads tree=$cache/src/${package}_$version
  mkdir -p "$downloads" "$cache/src"
  (cd "$downloads" && apt-get source --download-only -qq "$package=$version" >/dev/null 2>&1) || {
    echo "debian-source: could not download $package $version" >&2
    return 1
  }
  rm -rf "$tree"
  (cd "$downloads" && dpkg-source --no-check -x "${package}_${version#*:}.dsc" "$tree" >/dev/null) || return 1
  echo "$tree"
}

# Cross-builds a source package with its CMake build and installs it into DEBSRC_PREFIX, with Debian's record of
# its copyright and licences (which holds their full texts) as share/licenses/<package>/copyright. Extra
# arguments go to CMake's configure step.
debsrc_cmake_build() {
  local package=$1
  shift
  : "${DEBSRC_PREFIX:?DEBSRC_PREFIX is not set}" "${DEBSRC_TOOLCHAIN:?DEBSRC_TOOLCHAIN is not set}"
  local tree
  tree=$(debsrc_unpack "$package") || return 1
  echo "Building $package ($(basename "$tree" | cut -d_ -f2)) into $DEBSRC_PREFIX"
  local build=$tree-build
  rm -rf "$build"
  ${DEBSRC_CMAKE:-cmake} -S "$tree" -B "$build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$DEBSRC_TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$DEBSRC_PREFIX" -DCMAKE_PREFIX_PATH="$DEBSRC_PREFIX" "$@" >"$build.log" 2>&1 &&
    cmake --build "$build" -j "${DEBSRC_JOBS:-2}" >>"$build.log" 2>&1 &&
    cmake --install "$build" >>"$build.log" 2>&1 || {
    echo "debian-source: building $package failed; the last lines of $build.log:" >&2
    tail -n 30 "$build.log" >&2
    return 1
  }
  mkdir -p "$DEBSRC_PREFIX/share/licenses/$package"
  cp "$tree/debian/copyright" "$DEBSRC_PREFIX/share/licenses/$package/copyright"
  rm -rf "$tree" "$build"
}

# Prints a key for a prefix built from the packages named with the recipe read from standard input (the build
# functions, the toolchain file, the compiler's version): a new Debian version or a changed recipe gets a new key.
debsrc_prefix_key() {
  local package
  {
    cat
    for package in "$@"; do
      echo "$package $(debsrc_version "$package")"
    done
  } | sha256sum | cut -c1-16
}
