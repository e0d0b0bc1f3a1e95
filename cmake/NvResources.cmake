# Puts a copy of resources/ beside a program, so it finds its catalogs, fonts
# and pictures next to itself wherever it is started from.
#
#   nv_resources_beside(<executable target>)
#
# One copy per output folder, refreshed whenever a file under resources/
# changes; every program in that folder depends on it. Files that
# scripts/setup.sh fetched into .cache/ (never committed) and registered with
# nv_fetched_stage() are copied in beside them the same way.

set(NV_RESOURCES_DIR ${PROJECT_SOURCE_DIR}/resources)

function(nv_resources_beside target)
  get_target_property(dir ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT dir)
    get_target_property(dir ${target} BINARY_DIR)
  endif()
  string(MAKE_C_IDENTIFIER "${dir}" id)
  set(copy_target nv_resources_${id})
  if(NOT TARGET ${copy_target})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${NV_RESOURCES_DIR}/*)
    set(stamp ${dir}/resources/.copied)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${NV_RESOURCES_DIR} ${dir}/resources
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${files}
      COMMENT "Copying resources beside the programs in ${dir}"
      VERBATIM)
    add_custom_target(${copy_target} DEPENDS ${stamp})
  endif()
  add_dependencies(${target} ${copy_target})
  get_property(stages GLOBAL PROPERTY NV_FETCHED_STAGES)
  foreach(entry IN LISTS stages)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 name)
    list(GET pair 1 stage)
    _nv_fetched_beside(${target} ${name} ${stage})
  endforeach()
  get_property(built GLOBAL PROPERTY NV_BUILT_STAGES)
  foreach(name IN LISTS built)
    _nv_built_beside(${target} ${dir} ${name})
  endforeach()
endfunction()

# nv_built_stage(<name> <target> <stage> <stamp> <folder>...): a stage that the
# build itself writes (the custom target <target>, which leaves <stamp>).
# Each <folder> of the stage replaces its namesake in the resources beside
# every program, after the plain copy of resources/ (which may hold files of
# the same folders; the stage carries those too).
function(nv_built_stage name target stage stamp)
  set_property(GLOBAL APPEND PROPERTY NV_BUILT_STAGES ${name})
  set_property(GLOBAL PROPERTY NV_BUILT_STAGE_${name} ${target} ${stage} ${stamp})
  set_property(GLOBAL PROPERTY NV_BUILT_STAGE_FOLDERS_${name} ${ARGN})
endfunction()

function(_nv_built_beside target dir name)
  get_property(info GLOBAL PROPERTY NV_BUILT_STAGE_${name})
  get_property(folders GLOBAL PROPERTY NV_BUILT_STAGE_FOLDERS_${name})
  list(GET info 0 stage_target)
  list(GET info 1 stage)
  list(GET info 2 stage_stamp)
  _nv_stage_copy(${target} ${dir} ${name} ${stage} "${folders}" "${stage_stamp}")
  string(MAKE_C_IDENTIFIER "${dir}" id)
  add_dependencies(nv_${name}_${id} ${stage_target} nv_resources_${id})
endfunction()

# Copies <stage> into <dir>/resources once per folder, first removing the
# stage's <folders> there, whenever one of <depends> changes.
function(_nv_stage_copy target dir name stage folders depends)
  string(MAKE_C_IDENTIFIER "${dir}" id)
  set(copy_target nv_${name}_${id})
  if(NOT TARGET ${copy_target})
    set(remove)
    foreach(folder IN LISTS folders)
      list(APPEND remove ${dir}/resources/${folder})
    endforeach()
    set(stamp ${dir}/resources/.${name}-copied)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${remove}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/resources
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${stage} ${dir}/resources
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${depends}
      COMMENT "Copying the ${name} beside the programs in ${dir}"
      VERBATIM)
    add_custom_target(${copy_target} DEPENDS ${stamp})
  endif()
  add_dependencies(${target} ${copy_target})
endfunction()

# nv_fetched_stage(<name> <stage folder> [<what is missing without it>]):
# every folder under the stage goes into the resources beside each program,
# replacing what was there. Without the stage the build still works: what it
# holds is missing at run time.
function(nv_fetched_stage name stage)
  if(NOT EXISTS ${stage})
    message(WARNING "The ${name} are not fetched (no ${stage}); run scripts/setup.sh. ${ARGN}")
  endif()
  set_property(GLOBAL APPEND PROPERTY NV_FETCHED_STAGES "${name}=${stage}")
endfunction()

function(_nv_fetched_beside target name stage)
  get_target_property(dir ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT dir)
    get_target_property(dir ${target} BINARY_DIR)
  endif()
  # Globbed at every configure, so a later set-up run is picked up.
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${stage}/*)
  if(NOT files)
    return()
  endif()
  file(GLOB paths LIST_DIRECTORIES true ${stage}/*)
  set(folders)
  foreach(path IN LISTS paths)
    get_filename_component(leaf ${path} NAME)
    list(APPEND folders ${leaf})
  endforeach()
  _nv_stage_copy(${target} ${dir} ${name} ${stage} "${folders}" "${files}")
endfunction()

set(NV_ICONS_STAGE ${PROJECT_SOURCE_DIR}/.cache/icons/stage CACHE PATH
    "Folder holding the fetched Symbols/ (made by scripts/setup.sh)")
nv_fetched_stage(icons ${NV_ICONS_STAGE})

# Fonts/ and FontsV3/, merged by scripts/setup.sh.
set(NV_FONTS_STAGE ${PROJECT_SOURCE_DIR}/.cache/fonts/stage CACHE PATH
    "Folder holding the fetched Fonts/ and FontsV3/ (made by scripts/setup.sh)")
nv_fetched_stage(fonts ${NV_FONTS_STAGE} "Until then text falls back to the system font.")
