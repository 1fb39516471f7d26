# The browser build (Emscripten): every target catches exceptions as the
# native build does, and the game is linked into a page with its content.

set(BISTRO_WEB_OUTPUT_DIR "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the page, its scripts and data go")

# The libraries are static here; the game names them as in the native build.
foreach(lib SDL2_ttf SDL2_image)
  if(TARGET ${lib}::${lib}-static AND NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()

# Standard names the toolchain's older C++ library lacks (web/compat).
include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/web/compat")
# That compiler still warns about the coroutines it finds there.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# bistro_web_page(<target>): index.html, index.js, index.wasm and index.data
# (the content folder, preloaded before the game starts) in BISTRO_WEB_OUTPUT_DIR.
function(bistro_web_page target)
  set(shell "${PROJECT_SOURCE_DIR}/web/shell.html")
  file(GLOB_RECURSE content_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/content/*")
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME index
    SUFFIX ".html"
    RUNTIME_OUTPUT_DIRECTORY "${BISTRO_WEB_OUTPUT_DIR}"
    LINK_DEPENDS "${shell};${content_files}")
  target_link_options(${target} PRIVATE
    "--shell-file=${shell}"
    "--preload-file=${PROJECT_SOURCE_DIR}/content@/content"
    -lidbfs.js
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    # The shell page is ours; minifying it at -O2 fails in this toolchain.
    -sMINIFY_HTML=0)
endfunction()
