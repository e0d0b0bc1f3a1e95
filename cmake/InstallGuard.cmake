# Runs at install time, before anything is copied (from nv_install_app): a
# development program is never installed as this computer's copy in
# /opt/norvale, where every account's desktop would start it.
include("${CMAKE_CURRENT_LIST_DIR}/ProgramOverrides.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/InstallPlace.cmake")

nv_program_overrides("${NV_PROGRAM}" overrides)
nv_install_place("${CMAKE_INSTALL_PREFIX}" prefix)
nv_install_place(/opt/norvale system)
# Where the copy really lands: a stage at / (or one holding a link to its own
# /opt, or to this computer's) puts it into a /opt/norvale however written.
# The install follows the prefix as written, so a `link/..` in it counts.
set(written "${CMAKE_INSTALL_PREFIX}")
cmake_path(ABSOLUTE_PATH written)
nv_real_place("$ENV{DESTDIR}${written}" lands)
nv_real_place("$ENV{DESTDIR}/opt/norvale" stagedSystem)
nv_real_place(/opt/norvale realSystem)
if(overrides AND (prefix STREQUAL system OR lands STREQUAL stagedSystem OR lands STREQUAL realSystem))
  list(JOIN overrides ", " names)
  message(FATAL_ERROR "This is a development build: its program takes ${names} from its environment, so it is "
                      "never installed as this computer's copy in /opt/norvale. Configure the build folder with "
                      "-DNV_DEV_OVERRIDES=OFF and build it again, or install it elsewhere with --prefix.")
endif()
