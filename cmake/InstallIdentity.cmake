# Runs at install time (from nv_install_app): writes the copy's own desktop
# entry, then the identity file, into the installed application folder, and
# last makes the copy known to the desktop where it reads entries for that folder.

set(app "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(register "${app}/share/norvale/desktop-entry.sh")

# The copy's own entry, whose Exec line the registration writes for the folder.
set(NV_DESKTOP_EXEC norvale)
configure_file("${NV_DESKTOP_TEMPLATE}" "${app}/share/applications/norvale.desktop" @ONLY)
execute_process(COMMAND /bin/sh "${register}" "${CMAKE_INSTALL_PREFIX}" "${CMAKE_INSTALL_PREFIX}/share"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Could not write the desktop entry of ${app}.")
endif()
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
# The installed program itself tells, not the build folder's configuration.
include("${CMAKE_CURRENT_LIST_DIR}/ProgramOverrides.cmake")
nv_program_overrides("${app}/${NV_PROGRAM_NAME}" overrides)
set(development "")
if(overrides)
  set(development "development=1\n")
endif()
file(WRITE "${app}/norvale.identity"
     "identifier=${NV_BUNDLE_ID}\nversion=${version}\nbuild=${NV_BUILD_NUMBER}\ndigest=${digest}\n${development}")
message(STATUS "Installing: ${app}/norvale.identity (version ${version}, build ${NV_BUILD_NUMBER})")

# The desktop reads entries from its data folders, never from inside the copy.
# Each place as the install guard compares it, however it is spelled.
include("${CMAKE_CURRENT_LIST_DIR}/InstallPlace.cmake")
nv_install_place("${CMAKE_INSTALL_PREFIX}" prefix)
nv_install_place(/opt/norvale system)
set(home "$ENV{HOME}")
set(own "")
if(NOT home STREQUAL "")
  nv_install_place("${home}/.local/opt/norvale" own)
endif()
set(data "")
set(config "")
if(prefix STREQUAL system)
  set(data /usr/local/share)
elseif(NOT own STREQUAL "" AND prefix STREQUAL own)
  set(data "$ENV{XDG_DATA_HOME}")
  if(NOT data MATCHES "^/")
    set(data "${home}/.local/share")
  endif()
  set(config "$ENV{XDG_CONFIG_HOME}")
  if(NOT config MATCHES "^/")
    set(config "${home}/.config")
  endif()
endif()
if(data STREQUAL "")
  message(STATUS "Not made known to the desktop: only copies in /opt/norvale and ~/.local/opt/norvale are.")
  return()
endif()
execute_process(COMMAND /bin/sh "${register}" "${CMAKE_INSTALL_PREFIX}" "${data}" ${config} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Could not write the desktop entry and icon into $ENV{DESTDIR}${data}.")
endif()
message(STATUS "Installing: $ENV{DESTDIR}${data}/applications/norvale.desktop")
message(STATUS "Installing: $ENV{DESTDIR}${data}/icons/hicolor/scalable/apps/norvale.svg")
if(NOT config STREQUAL "")
  message(STATUS "Installing: $ENV{DESTDIR}${config}/mimeapps.list (norvale: addresses open this copy)")
endif()
