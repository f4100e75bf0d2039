# The project's assets (data assets, templates, scenes, the scene list) are mirrored into the
# build's assets folder, beside the guids map and the fonts, so the executable finds everything it
# reads next to itself and a copied build runs without the source tree.
file(GLOB_RECURSE _qb_project_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
  ${CMAKE_CURRENT_SOURCE_DIR}/*)
list(FILTER _qb_project_files EXCLUDE REGEX "^cmake/|^CMakeLists.txt$")
list(JOIN _qb_project_files "\n" _qb_project_list)
set(_qb_list_file ${CMAKE_BINARY_DIR}/assets-files.txt)
file(GENERATE OUTPUT ${_qb_list_file} CONTENT "${_qb_project_list}\n")
set(_qb_project_sources ${_qb_project_files})
list(TRANSFORM _qb_project_sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
set(_qb_mirror_stamp ${CMAKE_BINARY_DIR}/assets-mirrored.stamp)
add_custom_command(
  OUTPUT ${_qb_mirror_stamp}
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_CURRENT_SOURCE_DIR} -DDST=${CMAKE_BINARY_DIR}/assets
          -DLIST=${_qb_list_file} -P ${CMAKE_SOURCE_DIR}/cmake/MirrorAssets.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${_qb_mirror_stamp}
  DEPENDS ${_qb_project_sources} ${_qb_list_file} ${CMAKE_SOURCE_DIR}/cmake/MirrorAssets.cmake
  COMMENT "Copying the project's assets into the build"
  VERBATIM)
add_custom_target(qb_project_assets DEPENDS ${_qb_mirror_stamp})
add_dependencies(qb_assets qb_project_assets)
