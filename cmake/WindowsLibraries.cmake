# The Windows build's libraries: static ones that scripts/windows.sh builds from Debian's source packages,
# found through their own CMake packages in CMAKE_PREFIX_PATH.
find_package(SDL2 REQUIRED CONFIG)
find_package(Vorbis REQUIRED CONFIG)
find_package(freetype REQUIRED CONFIG)
find_package(GTest REQUIRED CONFIG)
add_library(Deps::SDL2 ALIAS SDL2::SDL2-static)
add_library(Deps::Freetype ALIAS freetype)
add_library(Deps::Vorbis INTERFACE IMPORTED)
target_link_libraries(Deps::Vorbis INTERFACE Vorbis::vorbisfile Vorbis::vorbisenc)
# System fonts are found in the Windows font folder and registry, which need no library of their own.
add_library(Deps::SystemFonts INTERFACE IMPORTED)
