# SVG art is rendered to PNG at twice the reference density when the game is built.
find_program(RSVG_CONVERT rsvg-convert NO_CMAKE_FIND_ROOT_PATH)
file(GLOB_RECURSE WENLO_SVG_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.svg)
# The composed mock-up and the drawing tools are for artists, not for the game.
list(FILTER WENLO_SVG_FILES EXCLUDE REGEX "/assets/(room/mockup|tools/)")
set(WENLO_ASSET_OUT ${CMAKE_BINARY_DIR}/assets)
set(WENLO_PNG_FILES)
if(RSVG_CONVERT)
  foreach(svg ${WENLO_SVG_FILES})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/assets ${svg})
    string(REGEX REPLACE "\\.svg$" ".png" rel_png ${rel})
    set(png ${WENLO_ASSET_OUT}/${rel_png})
    get_filename_component(png_dir ${png} DIRECTORY)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
      COMMAND ${RSVG_CONVERT} --zoom=2 --output=${png} ${svg}
      DEPENDS ${svg}
      COMMENT "Rendering ${rel}" VERBATIM)
    list(APPEND WENLO_PNG_FILES ${png})
  endforeach()
else()
  message(WARNING "rsvg-convert not found: the game will draw without its art")
endif()
add_custom_target(wenlo_assets ALL DEPENDS ${WENLO_PNG_FILES})
if(EMSCRIPTEN)
  # The browser build packs the rendered art with the page.
  add_dependencies(wenlo_web wenlo_assets)
  set_property(TARGET wenlo_web APPEND PROPERTY LINK_DEPENDS ${WENLO_PNG_FILES})
else()
  add_dependencies(wenlo wenlo_assets)
  target_compile_definitions(wenlo_app PUBLIC WENLO_ASSET_DIR="${WENLO_ASSET_OUT}")
endif()
