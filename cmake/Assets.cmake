# SVG art is rendered to PNG at twice the reference density when the game is built.
find_program(RSVG_CONVERT rsvg-convert NO_CMAKE_FIND_ROOT_PATH)
file(GLOB_RECURSE WENLO_SVG_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.svg)
# The composed mock-up and the drawing tools are for artists, not for the game.
list(FILTER WENLO_SVG_FILES EXCLUDE REGEX "/assets/(room/mockup|tools/)")
set(WENLO_ASSET_OUT ${CMAKE_BINARY_DIR}/assets)
# The soft screen-filling gradients (light, shade, the mood's bloom) look the same at a quarter
# of that density drawn stretched, and are the largest pictures: rendered thin, they cost the
# first frame a sixteenth of the decoding and the memory. The game reads their density from
# densities.txt.
set(WENLO_SOFT_ART_REGEX "^(overlay/.*|fx/bloom)\\.svg$")
set(WENLO_SOFT_ART_DENSITY 0.5)
set(WENLO_PNG_FILES)
set(WENLO_ART_DENSITIES "")
if(RSVG_CONVERT)
  foreach(svg ${WENLO_SVG_FILES})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/assets ${svg})
    string(REGEX REPLACE "\\.svg$" ".png" rel_png ${rel})
    set(png ${WENLO_ASSET_OUT}/${rel_png})
    get_filename_component(png_dir ${png} DIRECTORY)
    set(zoom 2)
    if(rel MATCHES "${WENLO_SOFT_ART_REGEX}")
      set(zoom ${WENLO_SOFT_ART_DENSITY})
      string(REGEX REPLACE "\\.svg$" "" rel_name ${rel})
      string(APPEND WENLO_ART_DENSITIES "${rel_name} ${zoom}\n")
    endif()
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
      COMMAND ${RSVG_CONVERT} --zoom=${zoom} --output=${png} ${svg}
      DEPENDS ${svg} ${CMAKE_CURRENT_LIST_FILE}
      COMMENT "Rendering ${rel}" VERBATIM)
    list(APPEND WENLO_PNG_FILES ${png})
  endforeach()
  file(CONFIGURE OUTPUT ${WENLO_ASSET_OUT}/densities.txt CONTENT "${WENLO_ART_DENSITIES}" @ONLY)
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
