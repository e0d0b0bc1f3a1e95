# Runs at install time, before anything is copied (from nv_install_app): a
# development program is never installed as this computer's copy in
# /opt/norvale, where every account's desktop would start it.
include("${CMAKE_CURRENT_LIST_DIR}/ProgramOverrides.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/InstallPlace.cmake")

nv_program_overrides("${NV_PROGRAM}" overrides)
nv_install_place("${CMAKE_INSTALL_PREFIX}" prefix)
nv_install_place(/opt/norvale system)
if(overrides AND prefix STREQUAL system)
  list(JOIN overrides ", " names)
  message(FATAL_ERROR "This is a development build: its program takes ${names} from its environment, so it is "
                      "never installed as this computer's copy in /opt/norvale. Configure the build folder with "
                      "-DNV_DEV_OVERRIDES=OFF and build it again, or install it elsewhere with --prefix.")
endif()
