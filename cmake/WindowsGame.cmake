# The Windows game: a windowed program (no console window of its own) whose manifest makes UTF-8 the code page
# of the C library's file names, environment and command line, as the rest of the game assumes.
set_target_properties(aerovinta PROPERTIES WIN32_EXECUTABLE ON)
target_sources(aerovinta PRIVATE ${CMAKE_SOURCE_DIR}/src/platform/windows/Aerovinta.rc)

# The content generators run on the build machine: the Windows build takes the game folder of a native build.
set(AEROVINTA_NATIVE_GAME_DIR "" CACHE PATH "The game folder of a native build (data/, textures/, sound/)")
if(NOT IS_DIRECTORY "${AEROVINTA_NATIVE_GAME_DIR}/textures")
  message(FATAL_ERROR "AEROVINTA_NATIVE_GAME_DIR must name a native build's game folder")
endif()
add_custom_target(game ALL DEPENDS aerovinta)
