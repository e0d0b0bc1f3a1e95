# Puts a copy of resources/ beside a program, so it finds its catalogs, fonts
# and pictures next to itself wherever it is started from.
#
#   nv_resources_beside(<executable target>)
#
# One copy per output folder, refreshed whenever a file under resources/
# changes; every program in that folder depends on it.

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
  # The fetched fonts join them (cmake/NvFonts.cmake).
  nv_fonts_beside(${target})
endfunction()
