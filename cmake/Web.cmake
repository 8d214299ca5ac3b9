# The browser build: the web backend, the game and a page's worth of files in build-web/.
file(GLOB WENLO_WEB_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
wenlo_library(wenlo_web_backend ${WENLO_WEB_SOURCES})
target_link_libraries(wenlo_web_backend PUBLIC wenlo_platform)
target_include_directories(wenlo_web_backend SYSTEM PRIVATE ${WENLO_WEB_INCLUDE})

# The scripted runner is for the desktop build's tests.
set_target_properties(wenlo_headless PROPERTIES EXCLUDE_FROM_ALL ON)
# Exceptions are caught by the JSON parsing; wasm's own exceptions are the cheap kind. The
# coroutine shim uses the old names, which this compiler still takes.
foreach(lib wenlo_platform wenlo_web_backend wenlo_game wenlo_bedroom)
  target_compile_options(${lib} PRIVATE -fwasm-exceptions -Wno-deprecated-experimental-coroutine)
endforeach()

add_executable(wenlo_web src/app/WebMain.cpp src/app/GameScene.cpp)
target_compile_options(wenlo_web PRIVATE -fwasm-exceptions -Wno-deprecated-experimental-coroutine)
target_link_libraries(wenlo_web PRIVATE wenlo_bedroom wenlo_game wenlo_web_backend)
set_target_properties(wenlo_web PROPERTIES OUTPUT_NAME wenlo SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Files the game reads, packed into wenlo.data and found at the same paths in the browser.
# SHELL: keeps CMake from merging the repeated option.
set(WENLO_WEB_PACKED "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/assets@/assets")
foreach(font ${WENLO_WEB_FONTS})
  list(APPEND WENLO_WEB_PACKED "SHELL:--preload-file ${font}@${font}")
endforeach()
target_link_options(wenlo_web PRIVATE
  -fwasm-exceptions
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sFORCE_FILESYSTEM=1 -lidbfs.js -lopenal
  -sENVIRONMENT=web
  # The browser tests ask where objects are and read the save.
  -sEXPORTED_RUNTIME_METHODS=ccall,FS
  ${WENLO_WEB_PACKED})
file(GLOB_RECURSE WENLO_CONTENT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_property(TARGET wenlo_web APPEND PROPERTY LINK_DEPENDS ${WENLO_CONTENT_FILES})

# The page and its small files beside the script.
file(GLOB WENLO_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
add_custom_command(TARGET wenlo_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${WENLO_PAGE_FILES} ${CMAKE_BINARY_DIR}
  # The privacy policy and the terms open in a tab of their own, at their packed path.
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/content/privacy ${CMAKE_BINARY_DIR}/content/privacy
  COMMENT "Copying the page" VERBATIM)
# Phones want the home-screen icon as PNG.
find_program(RSVG_CONVERT_ICON rsvg-convert NO_CMAKE_FIND_ROOT_PATH)
if(RSVG_CONVERT_ICON)
  foreach(size 192 512)
    add_custom_command(TARGET wenlo_web POST_BUILD
      COMMAND ${RSVG_CONVERT_ICON} --width=${size} --height=${size} --output=${CMAKE_BINARY_DIR}/icon-${size}.png
              ${CMAKE_SOURCE_DIR}/web/icon.svg VERBATIM)
  endforeach()
endif()
