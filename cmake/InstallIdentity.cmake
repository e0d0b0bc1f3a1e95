# Runs at install time (from nv_install_app): writes the desktop entry and then
# the identity file into the installed application folder.

set(app "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# The entry's Exec line: a plain path as it is, anything else quoted as
# desktop entries quote (\ " ` $ escaped, then backslashes again for the value; % doubled).
set(exec "${CMAKE_INSTALL_PREFIX}/norvale")
if(NOT exec MATCHES "^[A-Za-z0-9/._+-]+$")
  string(REPLACE "\\" "\\\\\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\\\"" exec "${exec}")
  string(REPLACE "`" "\\\\`" exec "${exec}")
  string(REPLACE "$" "\\\\$" exec "${exec}")
  string(REPLACE "%" "%%" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
set(NV_DESKTOP_EXEC "${exec}")
configure_file("${NV_DESKTOP_TEMPLATE}" "${app}/share/applications/norvale.desktop" @ONLY)
message(STATUS "Installing: ${app}/share/applications/norvale.desktop")

# A stale identity from an earlier install must not enter the digest.
file(REMOVE "${app}/norvale.identity")
execute_process(COMMAND /bin/sh -c ". \"$1\" && nv_tree \"$2\"" sh "${NV_TREE_SCRIPT}" "${app}"
                OUTPUT_VARIABLE digest OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT digest MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "Could not take the digest of ${app}; no identity written.")
endif()
set(version "${NV_APP_VERSION}")
if(version STREQUAL "")
  set(version dev)
endif()
# A development build (its environment names the engine folder, and with it
# what a root run takes) says so, and scripts/package.sh refuses to release it.
set(development "")
if(NV_DEV_OVERRIDES)
  set(development "development=1\n")
endif()
file(WRITE "${app}/norvale.identity"
     "identifier=${NV_BUNDLE_ID}\nversion=${version}\nbuild=${NV_BUILD_NUMBER}\ndigest=${digest}\n${development}")
message(STATUS "Installing: ${app}/norvale.identity (version ${version}, build ${NV_BUILD_NUMBER})")
