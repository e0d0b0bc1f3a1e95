# Runs at install time: the folder an install path names, however it is
# spelled (`/opt//norvale`, `/opt/./norvale`, `/opt/../opt/norvale`, a
# trailing slash, relative to the current folder), so that comparing it with
# a fixed place holds for every way of writing that place. Unstaged (no
# DESTDIR) the path is this computer's own, so the part of it that exists is
# also followed through its links.
#
#   nv_install_place(<path> <out variable>)
#   nv_real_place(<path> <out variable>)
#     the same, always followed through its links (a staged path included)

function(nv_real_place path out)
  # A stage at / makes the path start with //, which is no host name here.
  string(REGEX REPLACE "^//+" "/" path "${path}")
  cmake_path(ABSOLUTE_PATH path NORMALIZE)
  # The deepest folder of it that exists, through its links; the rest as written.
  set(existing "${path}")
  while(NOT EXISTS "${existing}")
    cmake_path(GET existing PARENT_PATH existing)
  endwhile()
  string(LENGTH "${existing}" length)
  string(SUBSTRING "${path}" ${length} -1 rest)
  file(REAL_PATH "${existing}" existing)
  set(path "${existing}/${rest}")
  cmake_path(NORMAL_PATH path)
  string(REGEX REPLACE "(.)/+$" "\\1" path "${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

function(nv_install_place path out)
  if("$ENV{DESTDIR}" STREQUAL "")
    nv_real_place("${path}" path)
  else()
    cmake_path(ABSOLUTE_PATH path NORMALIZE)
    string(REGEX REPLACE "(.)/+$" "\\1" path "${path}")
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()
