# Finds every library the build needs. A missing one stops the configure step with the Debian
# package that provides it (scripts/install-deps.sh installs them all).

function(zelk_missing what package)
  message(FATAL_ERROR "${what} was not found: install the Debian package ${package} "
                      "(scripts/install-deps.sh installs every package the build needs).")
endfunction()

# zelk_find_package(<Name> <debian package> [find_package arguments...])
macro(zelk_find_package name package)
  find_package(${name} ${ARGN} QUIET)
  if(NOT ${name}_FOUND)
    zelk_missing("${name}" "${package}")
  endif()
endmacro()

# zelk_find_modules(<prefix> <debian packages> <pkg-config modules...>)
macro(zelk_find_modules prefix packages)
  pkg_check_modules(${prefix} QUIET IMPORTED_TARGET ${ARGN})
  if(NOT ${prefix}_FOUND)
    zelk_missing("${ARGN} (pkg-config)" "${packages}")
  endif()
endmacro()

find_package(PkgConfig QUIET)
if(NOT PkgConfig_FOUND)
  zelk_missing("pkg-config" "pkg-config")
endif()
zelk_find_package(Threads libc6-dev)
zelk_find_package(nlohmann_json nlohmann-json3-dev 3)
zelk_find_package(spdlog libspdlog-dev)
zelk_find_package(fmt libfmt-dev)
zelk_find_package(OpenSSL libssl-dev 3)
zelk_find_package(CURL libcurl4-openssl-dev)
zelk_find_package(GTest "libgtest-dev libgmock-dev")
zelk_find_package(CLI11 libcli11-dev)
zelk_find_package(glm libglm-dev)
zelk_find_modules(SDL2 "libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev" sdl2 SDL2_ttf SDL2_image SDL2_mixer)
zelk_find_modules(PUGIXML libpugixml-dev pugixml)

# cpp-httplib: the game-server peer's channel list and the tests' web hosts. Debian builds it
# as a shared library.
find_path(ZELK_HTTPLIB_INCLUDE httplib.h)
find_library(ZELK_HTTPLIB_LIBRARY cpp-httplib)
if(NOT ZELK_HTTPLIB_INCLUDE OR NOT ZELK_HTTPLIB_LIBRARY)
  zelk_missing("cpp-httplib" "libcpp-httplib-dev")
endif()
add_library(Zelk::httplib INTERFACE IMPORTED)
target_include_directories(Zelk::httplib INTERFACE ${ZELK_HTTPLIB_INCLUDE})
target_link_libraries(Zelk::httplib INTERFACE ${ZELK_HTTPLIB_LIBRARY} OpenSSL::SSL OpenSSL::Crypto Threads::Threads)

if(ZELK_BENCH)
  zelk_find_package(benchmark libbenchmark-dev)
endif()
