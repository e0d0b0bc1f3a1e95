# Shared build settings and the one-line way to add an area library.

set(NV_SRC_ROOT ${PROJECT_SOURCE_DIR}/src)

add_library(nv_build_settings INTERFACE)
target_compile_options(nv_build_settings INTERFACE -Wall -Wextra -Wpedantic)
# Release builds are built for size: most of the code runs once per window, page or engine
# answer, so a launch pays for the pages of code it touches, and -Os halves them.
target_compile_options(nv_build_settings INTERFACE $<$<CONFIG:Release>:-Os>)
if(NV_WERROR)
  target_compile_options(nv_build_settings INTERFACE -Werror)
endif()
if(NV_SANITIZE)
  # Every report fails the run; a double out of an integer's range counts too.
  set(nv_sanitizers address,undefined,float-cast-overflow)
  target_compile_options(nv_build_settings INTERFACE -fsanitize=${nv_sanitizers} -fno-sanitize-recover=all
                         -fno-omit-frame-pointer)
  target_link_options(nv_build_settings INTERFACE -fsanitize=${nv_sanitizers})
endif()
if(NV_BUILD_FUZZ)
  # Every library is instrumented, so the fuzzers see the code they reach; an
  # outside number turned into an integer out of its range is a finding too.
  target_compile_options(nv_build_settings INTERFACE -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
                         -fno-omit-frame-pointer)
  target_link_options(nv_build_settings INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()
if(NV_DEV_OVERRIDES)
  target_compile_definitions(nv_build_settings INTERFACE NV_DEV_OVERRIDES=1)
endif()
target_compile_definitions(nv_build_settings INTERFACE
  QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER
  NV_VERSION="${PROJECT_VERSION}")
target_include_directories(nv_build_settings INTERFACE ${NV_SRC_ROOT})

# What a build folder weighs: static libraries only point at their objects (thin archives),
# and debug info stays once beside each object (.dwo), compressed, instead of being copied into
# every program that links it. That debug info is line tables only (-g1): a backtrace still names
# every function, file and line, and the compiler spends a quarter less time than on full debug
# info, which a clean build on a small machine (CI) needs; a Debug build has the variables.
# Sanitizer and fuzz builds keep whole debug info for their reports.
# (Off by default so existing build folders keep their ccache hits; scripts/build.sh turns it on.)
option(NV_SPLIT_DWARF "Keep debug info compressed in .dwo files beside the objects, not in the programs" OFF)
if(NOT APPLE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
  if(NV_SPLIT_DWARF AND NOT NV_SANITIZE AND NOT NV_BUILD_FUZZ)
    target_compile_options(nv_build_settings INTERFACE "$<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf;-gz>"
                                                      "$<$<CONFIG:RelWithDebInfo>:-g1>")
    target_link_options(nv_build_settings INTERFACE $<$<CONFIG:Debug,RelWithDebInfo>:-gz>)
  endif()
endif()

# Clean builds compile each target's files a batch at a time as one unit: the precompiled header
# is loaded, and the templates and inline code all the files share are compiled, once per batch
# instead of once per file. File-local names must then differ between the files of a target.
# (Off by default: an edit then recompiles its whole batch; scripts/build.sh turns it on.)
option(NV_UNITY_BUILD "Compile each target's files in batches, one unit per batch" OFF)
set(NV_UNITY_BATCH 8 CACHE STRING "Files per unit when NV_UNITY_BUILD is on")
if(NV_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${NV_UNITY_BATCH})
  # A file's own anonymous types are "from another file" to the unit that includes it.
  target_compile_options(nv_build_settings INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endif()
# A static library's files need only the headers of the libraries below it, not the libraries.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Common headers, precompiled once per kind of target (core or gui code; their tests add
# gtest) and shared with REUSE_FROM: one precompiled header is 100-200 MB, and one per
# target used to fill the disk. A target may only share a header compiled with its own flags
# and macros; the donors link the same settings, and -Winvalid-pch (-Werror) fails a mismatch.
# Only what nearly every file includes itself: scripts/check-includes.py compiles alone each
# file that reaches less than the header, so each header more costs that check many compiles
# (its --stats counts the files reaching each one) and saved a clean build little.
set(NV_PCH_CORE <QByteArray> <QList> <QString> <QStringList> <functional> <optional> <variant>
                <memory> <vector>)
set(NV_PCH_GUI ${NV_PCH_CORE})

if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
   AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  # ccache hashes the preprocessed text; this keeps the header's mark in it so hits survive.
  # (scripts/build.sh sets the matching CCACHE_SLOPPINESS.)
  target_compile_options(nv_build_settings INTERFACE -fpch-preprocess)
endif()

# nv_pch_kind(<kind> HEADERS <headers...> LINK <libraries...>)
# The donor nv_pch_<kind>: compiles the kind's header once, with the flags its users get.
function(nv_pch_kind kind)
  cmake_parse_arguments(A "" "" "HEADERS;LINK" ${ARGN})
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    return()
  endif()
  set(stub ${CMAKE_BINARY_DIR}/nv_pch/${kind}.cpp)
  file(CONFIGURE OUTPUT ${stub} CONTENT "// Only here to compile the shared precompiled header.\n")
  add_library(nv_pch_${kind} OBJECT ${stub})
  set_target_properties(nv_pch_${kind} PROPERTIES AUTOMOC OFF)
  target_link_libraries(nv_pch_${kind} PRIVATE nv_build_settings ${A_LINK})
  target_precompile_headers(nv_pch_${kind} PRIVATE ${A_HEADERS})
endfunction()

# nv_use_pch(<target> <kind>): the target compiles with the kind's shared header.
function(nv_use_pch target kind)
  if(TARGET nv_pch_${kind})
    target_precompile_headers(${target} REUSE_FROM nv_pch_${kind})
  endif()
endfunction()

nv_pch_kind(core HEADERS ${NV_PCH_CORE} LINK Qt6::Core)
nv_pch_kind(gui  HEADERS ${NV_PCH_GUI}  LINK Qt6::Widgets)

# nv_area(<dir under src> <target> [deps...] [PRIVATE deps...])
# Builds every .cpp in the folder into one static library.
function(nv_area dir target)
  cmake_parse_arguments(A "" "" "PRIVATE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${NV_SRC_ROOT}/${dir}/*.cpp ${NV_SRC_ROOT}/${dir}/*.h)
  set_property(GLOBAL APPEND PROPERTY NV_AREAS ${target})
  set_property(GLOBAL PROPERTY NV_AREA_DIR_${target} ${dir})
  if(NOT sources MATCHES "\\.cpp")
    # An area that has no code yet still links, so later areas can name it.
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE nv_build_settings ${A_UNPARSED_ARGUMENTS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC nv_build_settings ${A_UNPARSED_ARGUMENTS})
  if(A_PRIVATE)
    target_link_libraries(${target} PRIVATE ${A_PRIVATE})
  endif()
  if(dir MATCHES "^gui/")
    nv_use_pch(${target} gui)
  else()
    nv_use_pch(${target} core)
  endif()
endfunction()
