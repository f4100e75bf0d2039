# UI fonts: Latin/Cyrillic and CJK faces come from the system's Debian font packages
# (fonts-dejavu-core, fonts-wqy-microhei) and are copied into the build's assets folder, where
# engine/ui finds them through QB_BUILD_ASSETS_DIR. No font file is kept in the repository.
set(QB_FONT_SOURCES
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
set(_qb_font_outputs "")
foreach(_font ${QB_FONT_SOURCES})
  get_filename_component(_name ${_font} NAME)
  set(_out ${CMAKE_BINARY_DIR}/assets/fonts/${_name})
  if(EXISTS ${_font})
    add_custom_command(OUTPUT ${_out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/assets/fonts
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_font} ${_out}
      DEPENDS ${_font}
      COMMENT "Copying font ${_name}")
    list(APPEND _qb_font_outputs ${_out})
  else()
    message(WARNING "Font ${_font} is missing; run `make setup` (UI text will not render)")
  endif()
endforeach()
add_custom_target(qb_fonts ALL DEPENDS ${_qb_font_outputs})
add_dependencies(qb_assets qb_fonts)
