# The libraries of the Windows and the browser build: static ones that scripts/windows.sh and scripts/web.sh build
# from Debian's source packages, found through their own CMake packages in CMAKE_PREFIX_PATH.
find_package(SDL2 REQUIRED CONFIG)
find_package(Vorbis REQUIRED CONFIG)
find_package(freetype REQUIRED CONFIG)
add_library(Deps::SDL2 ALIAS SDL2::SDL2-static)
add_library(Deps::Freetype ALIAS freetype)
add_library(Deps::Vorbis INTERFACE IMPORTED)
target_link_libraries(Deps::Vorbis INTERFACE Vorbis::vorbisfile Vorbis::vorbisenc)
# System fonts are found in the Windows font folder and registry, which need no library of their own; the page
# ships its own fonts.
add_library(Deps::SystemFonts INTERFACE IMPORTED)
# The browser build is tested in a browser, without the test programs.
if(WIN32)
  find_package(GTest REQUIRED CONFIG)
endif()
