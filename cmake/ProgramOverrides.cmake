# Runs at install time: asks a built norvale program which settings it takes
# from its environment (`--print-overrides`). A development build's program
# names them, whatever its build folder's configuration says now: a folder
# configured again without being built again still holds the old programs.
#
#   nv_program_overrides(<program> <out list variable>)

function(nv_program_overrides program out)
  execute_process(COMMAND "${program}" --print-overrides OUTPUT_VARIABLE said ERROR_VARIABLE why
                  RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Could not ask ${program} which settings it takes from its environment: ${status} ${why}")
  endif()
  string(REPLACE "\n" ";" said "${said}")
  set(${out} "${said}" PARENT_SCOPE)
endfunction()
