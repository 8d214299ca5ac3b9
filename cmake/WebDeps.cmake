# The browser build's dependencies. The wasm sysroot must not see the host's /usr/include
# (its C library headers would win), so the header-only libraries are copied aside and only
# those copies are on the include path.
set(WENLO_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
foreach(dir nlohmann stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: scripts/web installs what the browser build needs")
  endif()
  file(COPY /usr/include/${dir} DESTINATION ${WENLO_WEB_INCLUDE})
endforeach()
foreach(shim coroutine charconv wenlo_web_prelude.h)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/web-shims/${shim} ${WENLO_WEB_INCLUDE}/${shim} COPYONLY)
endforeach()
include_directories(SYSTEM ${WENLO_WEB_INCLUDE})
add_compile_options("SHELL:-include ${WENLO_WEB_INCLUDE}/wenlo_web_prelude.h")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${WENLO_WEB_INCLUDE})

# The game's typefaces, packed with the page at the same names the desktop reads them from.
set(WENLO_WEB_FONTS)
foreach(font
    /usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf
    /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
  if(EXISTS ${font})
    list(APPEND WENLO_WEB_FONTS ${font})
  endif()
endforeach()
