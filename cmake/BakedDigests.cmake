# Writes the built-in digest tables as C++ (run with cmake -P at build time).
#   FONTS_DIR    folder of shipped fonts and licences (may be empty or missing)
#   INSTALLER    the engine installer script shipped with the application (may be missing)
#   HELPERS_DIR  folder holding <architecture>/mitmproxy.app (may be empty or missing)
#   TREE_SCRIPT  the tree digest shell function, the same text the root script runs
#   OUTPUT       the .cpp to write; left untouched when nothing changed

set(plain_name "^[A-Za-z0-9][A-Za-z0-9._-]*$")
set(fonts "")
if(FONTS_DIR AND IS_DIRECTORY "${FONTS_DIR}")
  file(GLOB names RELATIVE "${FONTS_DIR}" "${FONTS_DIR}/*")
  list(SORT names)
  foreach(name IN LISTS names)
    set(path "${FONTS_DIR}/${name}")
    if(name MATCHES "${plain_name}" AND NOT IS_SYMLINK "${path}" AND NOT IS_DIRECTORY "${path}")
      file(SHA256 "${path}" digest)
      string(APPEND fonts "    {\"${name}\", \"${digest}\"},\n")
    endif()
  endforeach()
endif()

set(installer "")
if(INSTALLER AND EXISTS "${INSTALLER}" AND NOT IS_SYMLINK "${INSTALLER}")
  file(SHA256 "${INSTALLER}" installer)
endif()

set(helpers "")
if(HELPERS_DIR AND IS_DIRECTORY "${HELPERS_DIR}")
  file(READ "${TREE_SCRIPT}" tree_function)
  file(GLOB arches RELATIVE "${HELPERS_DIR}" "${HELPERS_DIR}/*")
  list(SORT arches)
  foreach(arch IN LISTS arches)
    set(app "${HELPERS_DIR}/${arch}/mitmproxy.app")
    if(arch MATCHES "${plain_name}" AND IS_DIRECTORY "${app}" AND NOT IS_SYMLINK "${app}")
      execute_process(
        COMMAND /usr/bin/env -i PATH=/usr/bin:/bin:/usr/sbin:/sbin LANG=C.UTF-8
                /bin/sh -c "${tree_function}\nnv_tree \"$1\"" sh "${app}"
        OUTPUT_VARIABLE digest OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE status)
      if(status EQUAL 0 AND digest MATCHES "^[0-9a-f]+$")
        string(LENGTH "${digest}" length)
        if(length EQUAL 64)
          string(APPEND helpers "    {\"${arch}\", \"${digest}\"},\n")
        endif()
      else()
        message(WARNING "No tree digest for ${app}; the install will not stage it")
      endif()
    endif()
  endforeach()
endif()

set(text "// Written by the build from the files it ships. Do not edit.
#include \"core/install/BakedDigests.h\"

namespace nv::BakedDigests::data {
const Entry kFonts[] = {
${fonts}    {nullptr, nullptr},
};
const Entry kMitmproxy[] = {
${helpers}    {nullptr, nullptr},
};
const char* const kInstaller = \"${installer}\";
} // namespace nv::BakedDigests::data
")
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
