# Shared build settings and the one-line way to add an area library.

set(NV_SRC_ROOT ${PROJECT_SOURCE_DIR}/src)

add_library(nv_build_settings INTERFACE)
target_compile_options(nv_build_settings INTERFACE -Wall -Wextra -Wpedantic)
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
  # Every library is instrumented, so the fuzzers see the code they reach.
  target_compile_options(nv_build_settings INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_link_options(nv_build_settings INTERFACE -fsanitize=address,undefined)
endif()
if(NV_DEV_OVERRIDES)
  target_compile_definitions(nv_build_settings INTERFACE NV_DEV_OVERRIDES=1)
endif()
target_compile_definitions(nv_build_settings INTERFACE
  QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER
  NV_VERSION="${PROJECT_VERSION}")
target_include_directories(nv_build_settings INTERFACE ${NV_SRC_ROOT})

# Common headers, precompiled once per target so the build stays quick on two cores.
set(NV_PCH_CORE <QByteArray> <QDateTime> <QJsonArray> <QJsonDocument> <QJsonObject> <QJsonValue>
                <QList> <QMap> <QHash> <QObject> <QString> <QStringList> <functional> <optional>
                <variant> <memory> <vector>)
set(NV_PCH_GUI ${NV_PCH_CORE} <QWidget> <QPainter> <QColor> <QFont>)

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
    target_precompile_headers(${target} PRIVATE ${NV_PCH_GUI})
  else()
    target_precompile_headers(${target} PRIVATE ${NV_PCH_CORE})
  endif()
endfunction()
