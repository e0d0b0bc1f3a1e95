# The fonts that scripts/setup.sh fetched and merged (.cache/fonts/stage, never
# committed) go into the resources folder beside each program, as `Fonts` and
# `FontsV3`. Without them the build still works: text falls back to the
# system font and the log says which faces are missing.
#
#   nv_fonts_beside(<executable target>)

set(NV_FONTS_STAGE ${PROJECT_SOURCE_DIR}/.cache/fonts/stage CACHE PATH
    "Folder holding the fetched Fonts/ and FontsV3/ (made by scripts/setup.sh)")

if(NOT EXISTS ${NV_FONTS_STAGE}/Fonts/fonts.json OR NOT EXISTS ${NV_FONTS_STAGE}/FontsV3/fonts.json)
  message(WARNING "The fonts are not fetched (no ${NV_FONTS_STAGE}); run scripts/setup.sh. "
                  "Until then text falls back to the system font.")
endif()

function(nv_fonts_beside target)
  get_target_property(dir ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT dir)
    get_target_property(dir ${target} BINARY_DIR)
  endif()
  string(MAKE_C_IDENTIFIER "${dir}" id)
  set(copy_target nv_fonts_${id})
  # Globbed at every build, so fonts fetched after configuring are picked up.
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${NV_FONTS_STAGE}/*)
  if(NOT files)
    return()
  endif()
  if(NOT TARGET ${copy_target})
    set(stamp ${dir}/resources/.fonts-copied)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${dir}/resources/Fonts ${dir}/resources/FontsV3
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/resources
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${NV_FONTS_STAGE} ${dir}/resources
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${files}
      COMMENT "Copying the fonts beside the programs in ${dir}"
      VERBATIM)
    add_custom_target(${copy_target} DEPENDS ${stamp})
  endif()
  add_dependencies(${target} ${copy_target})
endfunction()
