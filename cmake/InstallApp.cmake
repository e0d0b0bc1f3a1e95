# The installed application is one folder that moves and updates as a whole:
# both programs side by side (the application starts the widget program from
# its own folder), their resources and the sound module, the desktop entry
# and icon, and the identity file that makes the folder an installed copy
# (the move offer and the updater look for it). `cmake --install <build>
# --prefix <folder>`; /opt/norvale unless told otherwise, the place a move
# puts it. A copy in /opt/norvale is also made known to every account's
# desktop (under /usr/local/share), one in ~/.local/opt/norvale to its
# owner's (under $XDG_DATA_HOME, the scheme's handler in $XDG_CONFIG_HOME).
#
#   nv_install_app(PROGRAMS <program>... SOUND <sound module>)

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX /opt/norvale CACHE PATH "The application folder an install writes" FORCE)
endif()

# The identifier an installed copy carries, read from the one place the program keeps it.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/core/engine/NVNamespace.h nv_bundle_line REGEX "bundleId = QStringLiteral")
string(REGEX MATCH "\"([^\"]+)\"" nv_bundle_line "${nv_bundle_line}")
set(NV_BUNDLE_ID "${CMAKE_MATCH_1}")
if(NOT NV_BUNDLE_ID)
  message(FATAL_ERROR "No bundle identifier in src/core/engine/NVNamespace.h")
endif()

# Relative to the application folder, as the sound area looks for it.
set(NV_INSTALL_SOUND_DIR lib/norvale)

function(nv_install_app)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "SOUND" "PROGRAMS")
  list(GET arg_PROGRAMS 0 program)
  # First, from the program as it was built: a development one never becomes the system copy.
  install(CODE "
    set(NV_PROGRAM [[$<TARGET_FILE:${program}>]])
    include([[${PROJECT_SOURCE_DIR}/cmake/InstallGuard.cmake]])
  ")
  # One rule for every program, so the identity below covers them all by construction.
  install(TARGETS ${arg_PROGRAMS} RUNTIME DESTINATION .)
  install(TARGETS ${arg_SOUND} LIBRARY DESTINATION ${NV_INSTALL_SOUND_DIR})
  # The resources as the build gathered them beside the programs (fonts, icons
  # and built pictures included); the copy stamps stay behind.
  get_target_property(out ${program} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT out)
    get_target_property(out ${program} BINARY_DIR)
  endif()
  install(DIRECTORY ${out}/resources DESTINATION . PATTERN ".*" EXCLUDE)
  install(FILES ${PROJECT_SOURCE_DIR}/src/app/norvale.svg DESTINATION share/icons/hicolor/scalable/apps)
  install(FILES ${PROJECT_SOURCE_DIR}/src/app/desktop-entry.sh DESTINATION share/norvale)
  # Written last, from what was installed: the entry names the folder it is
  # in, and the identity carries the digest of everything else.
  install(CODE "
    set(NV_BUNDLE_ID [[${NV_BUNDLE_ID}]])
    set(NV_APP_VERSION [[${NV_APP_VERSION}]])
    set(NV_BUILD_NUMBER [[${NV_BUILD_NUMBER}]])
    set(NV_PROGRAM_NAME [[${program}]])
    set(NV_DESKTOP_TEMPLATE [[${PROJECT_SOURCE_DIR}/src/app/norvale.desktop.in]])
    set(NV_DESKTOP_NAME [[${NV_DESKTOP_NAME}]])
    set(NV_TREE_SCRIPT [[${PROJECT_SOURCE_DIR}/src/core/install/tree-digest-linux.sh]])
    include([[${PROJECT_SOURCE_DIR}/cmake/InstallIdentity.cmake]])
  ")
endfunction()
