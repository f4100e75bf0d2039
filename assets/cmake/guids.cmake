# The packaged GUID map (raw-files folder: ${CMAKE_BINARY_DIR}/assets/guids), rewritten whenever an
# asset file is added, removed or changed, so it never goes stale.
file(GLOB_RECURSE _qb_asset_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
list(FILTER _qb_asset_files EXCLUDE REGEX "/assets/cmake/|/assets/CMakeLists.txt$")
set(_qb_guids_file ${CMAKE_BINARY_DIR}/assets/guids)
add_custom_command(
  OUTPUT ${_qb_guids_file}
  COMMAND qb_guids ${CMAKE_CURRENT_SOURCE_DIR} ${_qb_guids_file}
  DEPENDS qb_guids ${_qb_asset_files}
  COMMENT "Writing the GUID map of the assets"
  VERBATIM)
add_custom_target(qb_guids_map DEPENDS ${_qb_guids_file})
add_dependencies(qb_assets qb_guids_map)
