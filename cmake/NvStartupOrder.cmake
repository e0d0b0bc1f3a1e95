# Start-up ordered code. A window's first paint runs code from all over the program, and the
# kernel maps program code 64 KiB around every page it faults in, so a program whose start-up
# code lies scattered keeps nearly all of its code resident. With each function in a section of
# its own, lld can place the functions start-up runs (listed, one symbol per line, in a file
# that bench/startup-order.py writes from a real launch) side by side at the front. A symbol
# the list names but the program lacks is skipped, and a function it misses keeps its place,
# so a list a little out of date costs memory, never correctness.

option(NV_STARTUP_ORDER "Place the code start-up runs together (needs lld)" ON)

set(nv_startup_order_ok OFF)
if(NV_STARTUP_ORDER AND NOT APPLE AND NOT NV_SANITIZE AND NOT NV_BUILD_FUZZ
   AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" NV_HAVE_LLD)
  if(NV_HAVE_LLD)
    set(nv_startup_order_ok ON)
    target_compile_options(nv_build_settings INTERFACE -ffunction-sections)
    # lld 15 or later also packs the relative relocations (DT_RELR, read by glibc 2.36 and
    # later): the loader reads the program's relocation table in full at every start, and
    # packed it is a third of a MiB smaller. Taken only where a program linked so runs.
    find_program(NV_LLD_RELR ld.lld PATHS /usr/lib/llvm-16/bin /usr/lib/llvm-15/bin NO_DEFAULT_PATH)
    if(NV_LLD_RELR)
      get_filename_component(nv_lld_relr_dir ${NV_LLD_RELR} DIRECTORY)
      set(nv_relr_options -B${nv_lld_relr_dir} -fuse-ld=lld "LINKER:-z,pack-relative-relocs")
      include(CheckCXXSourceRuns)
      set(CMAKE_REQUIRED_LINK_OPTIONS ${nv_relr_options})
      check_cxx_source_runs("int main() { static int v = 1; static int* p = &v; return *p - 1; }" NV_HAVE_RELR)
      unset(CMAKE_REQUIRED_LINK_OPTIONS)
    endif()
    if(NOT NV_HAVE_RELR)
      set(nv_relr_options -fuse-ld=lld)
    endif()
  else()
    message(STATUS "lld not found: the program's start-up code is not placed together (scripts/setup.sh installs lld)")
  endif()
endif()

# nv_startup_order(<program> <symbol list>)
function(nv_startup_order target list)
  if(NOT nv_startup_order_ok)
    return()
  endif()
  # Static constructors (.text.startup) stay together whatever their names in a batched build.
  target_link_options(${target} PRIVATE ${nv_relr_options} "LINKER:--symbol-ordering-file=${list}"
                      "LINKER:--no-warn-symbol-ordering" "LINKER:-z,keep-text-section-prefix")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${list})
  # The loader looks every symbol of every library up in the order the program names its
  # libraries: Qt's own three named first answer most lookups at the first try (about 0.4 ms of
  # each start). Not in a sanitizer build, whose runtime must come first.
  target_link_options(${target} PRIVATE $<TARGET_LINKER_FILE:Qt6::Core> $<TARGET_LINKER_FILE:Qt6::Gui>
                      $<TARGET_LINKER_FILE:Qt6::Widgets>)
endfunction()

# nv_link_only_what_runs(<program>)
# With each function in a section of its own, lld leaves out the code nothing in the program
# reaches, and with it every library only that code named. A static library's object is linked
# whole, and in a batched build one object holds a batch of files: a program that needs one
# function of it would otherwise load the libraries of every file in the batch.
function(nv_link_only_what_runs target)
  if(NOT nv_startup_order_ok)
    return()
  endif()
  target_link_options(${target} PRIVATE ${nv_relr_options} "LINKER:--gc-sections" "LINKER:--as-needed")
endfunction()
