# The browser build (Emscripten): every target catches exceptions as the
# native build does, and the game is linked into a page with its content.

set(BISTRO_WEB_OUTPUT_DIR "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the page, its scripts and data go")

# Standard names the toolchain's older C++ library lacks (web/compat).
include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/web/compat")
# That compiler still warns about the coroutines it finds there.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# bistro_web_page(<target>): index.html, index.js, index.wasm and index.data
# (the content folder, preloaded before the game starts) in BISTRO_WEB_OUTPUT_DIR.
# The page carries its font (the renderer reads <content>/fonts first).
find_file(BISTRO_WEB_FONT DejaVuSans.ttf
  PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/TTF /usr/share/fonts/dejavu
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT BISTRO_WEB_FONT)
  message(FATAL_ERROR "DejaVuSans.ttf not found: the page needs a font (Debian: fonts-dejavu-core)")
endif()

function(bistro_web_page target)
  set(shell "${PROJECT_SOURCE_DIR}/web/shell.html")
  get_filename_component(font_dir "${BISTRO_WEB_FONT}" DIRECTORY)
  set(fonts "${BISTRO_WEB_FONT}")
  if(EXISTS "${font_dir}/DejaVuSans-Bold.ttf")
    list(APPEND fonts "${font_dir}/DejaVuSans-Bold.ttf")
  endif()
  set(font_options)
  foreach(font IN LISTS fonts)
    get_filename_component(name "${font}" NAME)
    list(APPEND font_options "--preload-file=${font}@/content/fonts/${name}")
  endforeach()
  file(GLOB_RECURSE content_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/content/*")
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME index
    SUFFIX ".html"
    RUNTIME_OUTPUT_DIRECTORY "${BISTRO_WEB_OUTPUT_DIR}"
    LINK_DEPENDS "${shell};${content_files};${fonts}")
  target_link_options(${target} PRIVATE
    "--shell-file=${shell}"
    "--preload-file=${PROJECT_SOURCE_DIR}/content@/content"
    ${font_options}
    -lidbfs.js
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    # The shell page is ours; minifying it at -O2 fails in this toolchain.
    -sMINIFY_HTML=0)
endfunction()
