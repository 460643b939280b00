# The browser build's libraries: static ones that scripts/web.sh builds with emscripten from Debian's source
# packages, found through their own CMake packages in CMAKE_PREFIX_PATH.
find_package(SDL2 REQUIRED CONFIG)
find_package(Vorbis REQUIRED CONFIG)
find_package(freetype REQUIRED CONFIG)
add_library(Deps::SDL2 ALIAS SDL2::SDL2-static)
add_library(Deps::Freetype ALIAS freetype)
add_library(Deps::Vorbis INTERFACE IMPORTED)
target_link_libraries(Deps::Vorbis INTERFACE Vorbis::vorbisfile Vorbis::vorbisenc)
# The page ships its own fonts; there is no system to ask.
add_library(Deps::SystemFonts INTERFACE IMPORTED)
