# The browser game: emscripten emits only the .js and the .wasm (the page is ours, web/index.html), with the
# game folder of a native build packed beside them and the fonts the page ships. The main loop keeps its shape
# by yielding to the browser inside the platform layer (asyncify).
set(AEROVINTA_NATIVE_GAME_DIR "" CACHE PATH "The game folder of a native build (data/, textures/, sound/)")
if(NOT IS_DIRECTORY "${AEROVINTA_NATIVE_GAME_DIR}/textures")
  message(FATAL_ERROR "AEROVINTA_NATIVE_GAME_DIR must name a native build's game folder")
endif()
set(AEROVINTA_WEB_FONTS "/usr/share/fonts/truetype/dejavu" CACHE PATH "Folder of DejaVuSans.ttf and DejaVuSans-Bold.ttf")

set(WEB_DIR ${CMAKE_SOURCE_DIR}/src/platform/web)
target_link_options(aerovinta PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  # SDL's browser audio resumes itself on the first click or key with emscripten's helpers (named in a file:
  # their names begin with a dollar sign, which the build's shell would expand).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WEB_DIR}/library-functions.json
  -sEXIT_RUNTIME=0
  --pre-js ${WEB_DIR}/pre.js
  "SHELL:--preload-file ${AEROVINTA_NATIVE_GAME_DIR}/data@/data"
  "SHELL:--preload-file ${AEROVINTA_NATIVE_GAME_DIR}/textures@/textures"
  "SHELL:--preload-file ${AEROVINTA_NATIVE_GAME_DIR}/sound@/sound"
  "SHELL:--preload-file ${AEROVINTA_WEB_FONTS}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${AEROVINTA_WEB_FONTS}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf"
  "SHELL:--exclude-file *.dat"
  "SHELL:--exclude-file .*")
set_property(TARGET aerovinta APPEND PROPERTY LINK_DEPENDS ${WEB_DIR}/pre.js)
set_target_properties(aerovinta PROPERTIES SUFFIX ".js")

# The site: our page beside what emscripten emitted.
set(SITE_DIR ${CMAKE_BINARY_DIR}/site)
add_custom_target(game ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${WEB_DIR}/index.html ${GAME_DIR}/aerovinta.js
    ${GAME_DIR}/aerovinta.wasm ${GAME_DIR}/aerovinta.data ${SITE_DIR}
  DEPENDS aerovinta ${WEB_DIR}/index.html)
