# Build facts of the install area: version and build number, the maker's server
# and key sets, and the built-in digests of what the engine install copies.

set(NV_APP_VERSION "${PROJECT_VERSION}" CACHE STRING "Application version shown to people (empty: dev)")
set(NV_BUILD_NUMBER "0" CACHE STRING "Build number")
set(NV_SERVER_BASE_URL "" CACHE STRING "Base address of the maker's server (https://…/norvale/v1)")
set(NV_SERVER_KEYS_FILE "" CACHE FILEPATH "JSON Web Key Set of the server's public keys")
set(NV_RELEASE_KEYS_FILE "" CACHE FILEPATH "JSON Web Key Set of the release public keys")
set(NV_CONFIG_KEYS_FILE "" CACHE FILEPATH "JSON Web Key Set of the key that signs the engine's configuration")
set(NV_PACK_KEYS_FILE "" CACHE FILEPATH "JSON Web Key Set of the key that signs the setup packs")
set(NV_SIGNING_TEAM "" CACHE STRING "Code-signing team (macOS builds only)")
set(NV_ENGINE_RESOURCES_DIR "" CACHE PATH "Folder with the engine installer (norvale-install.sh) and Fonts/ the build ships")
set(NV_ENGINE_HELPERS_DIR "" CACHE PATH "Folder with <architecture>/mitmproxy.app the build ships")

function(nv_read_keys var file)
  set(text "")
  if(file)
    file(READ "${file}" text)
    # A key set made again (the run script's development keys) configures again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  endif()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()
nv_read_keys(NV_SERVER_KEYS_JWKS "${NV_SERVER_KEYS_FILE}")
nv_read_keys(NV_RELEASE_KEYS_JWKS "${NV_RELEASE_KEYS_FILE}")
nv_read_keys(NV_CONFIG_KEYS_JWKS "${NV_CONFIG_KEYS_FILE}")
nv_read_keys(NV_PACK_KEYS_JWKS "${NV_PACK_KEYS_FILE}")

set(nv_install_src ${PROJECT_SOURCE_DIR}/src/core/install)
set(nv_install_gen ${CMAKE_BINARY_DIR}/generated/core/install)
if(APPLE)
  set(NV_TREE_SCRIPT ${nv_install_src}/tree-digest-macos.sh)
else()
  set(NV_TREE_SCRIPT ${nv_install_src}/tree-digest-linux.sh)
endif()

file(READ ${nv_install_src}/tree-digest-linux.sh NV_TREE_FUNCTION_LINUX)
file(READ ${nv_install_src}/tree-digest-macos.sh NV_TREE_FUNCTION_MACOS)
configure_file(${nv_install_src}/TreeDigestFunctions.h.in ${nv_install_gen}/TreeDigestFunctions.h @ONLY)
configure_file(${nv_install_src}/BuildValues.h.in ${nv_install_gen}/BuildValues.h @ONLY)

# The digests are taken at every build, from what is there to ship then; the
# source is rewritten (and recompiled) only when a digest changed.
add_custom_target(nv_baked_digests
  COMMAND ${CMAKE_COMMAND}
    -DFONTS_DIR=$<$<BOOL:${NV_ENGINE_RESOURCES_DIR}>:${NV_ENGINE_RESOURCES_DIR}/Fonts>
    -DINSTALLER=$<$<BOOL:${NV_ENGINE_RESOURCES_DIR}>:${NV_ENGINE_RESOURCES_DIR}/norvale-install.sh>
    -DHELPERS_DIR=${NV_ENGINE_HELPERS_DIR}
    -DTREE_SCRIPT=${NV_TREE_SCRIPT}
    -DOUTPUT=${nv_install_gen}/BakedDigestsData.cpp
    -P ${PROJECT_SOURCE_DIR}/cmake/BakedDigests.cmake
  BYPRODUCTS ${nv_install_gen}/BakedDigestsData.cpp
  COMMENT "Taking the built-in install digests"
  VERBATIM)

target_sources(nv_core_install PRIVATE ${nv_install_gen}/BakedDigestsData.cpp)
target_include_directories(nv_core_install PRIVATE ${CMAKE_BINARY_DIR}/generated)
add_dependencies(nv_core_install nv_baked_digests)
set_property(SOURCE ${nv_install_gen}/BakedDigestsData.cpp TARGET_DIRECTORY nv_core_install
             PROPERTY SKIP_PRECOMPILE_HEADERS ON)
