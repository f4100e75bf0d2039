# Every third-party library the project uses, found once here; all are Debian packages
# installed by scripts/setup.sh. Targets are exposed as qb::<name>.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)

add_library(qb_stb INTERFACE)
target_include_directories(qb_stb SYSTEM INTERFACE /usr/include/stb)
add_library(qb::stb ALIAS qb_stb)

# cpp-httplib, used by tests for loopback servers. Debian builds it as a shared library whose
# class layout depends on the defines in its .pc file, so take both from pkg-config; a plain
# header-only copy is the fallback.
pkg_check_modules(HTTPLIB IMPORTED_TARGET cpp-httplib)
add_library(qb_httplib INTERFACE)
if(HTTPLIB_FOUND)
  target_link_libraries(qb_httplib INTERFACE PkgConfig::HTTPLIB Threads::Threads)
else()
  find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
  target_include_directories(qb_httplib SYSTEM INTERFACE ${HTTPLIB_INCLUDE_DIR})
  target_link_libraries(qb_httplib INTERFACE Threads::Threads)
endif()
add_library(qb::httplib ALIAS qb_httplib)

if(QB_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(QB_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
