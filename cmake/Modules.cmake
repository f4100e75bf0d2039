# Source globbing: every .cpp under a folder belongs to its library, so adding a file needs no
# CMake edit. CONFIGURE_DEPENDS re-runs the glob when files appear or go.
function(qb_glob_sources out dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()
