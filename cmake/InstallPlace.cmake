# Runs at install time: the folder an install path names, however it is
# spelled (`/opt//norvale`, `/opt/./norvale`, `/opt/../opt/norvale`, a
# trailing slash, relative to the current folder), so that comparing it with
# a fixed place holds for every way of writing that place. Unstaged (no
# DESTDIR) the path is this computer's own, so it is also followed through
# its links.
#
#   nv_install_place(<path> <out variable>)
#   nv_real_place(<path> <out variable>)
#     the same, always followed through its links (a staged path included)

# The install writes to the path as it is written, so the kernel decides
# where it lands: part by part, a link followed before a `..` after it goes
# to the link's parent. Text rules (and `file(REAL_PATH)`, for parts that do
# not exist yet) drop `link/..` unread. A part that does not exist yet is a
# folder the install makes.
function(nv_real_place path out)
  # A stage at / makes the path start with //, which is no host name here.
  string(REGEX REPLACE "^//+" "/" path "${path}")
  cmake_path(ABSOLUTE_PATH path)
  set(done "")
  set(rest "${path}")
  set(links 0)
  while(NOT rest STREQUAL "")
    string(FIND "${rest}" "/" slash)
    if(slash EQUAL -1)
      set(part "${rest}")
      set(rest "")
    else()
      string(SUBSTRING "${rest}" 0 ${slash} part)
      math(EXPR slash "${slash} + 1")
      string(SUBSTRING "${rest}" ${slash} -1 rest)
    endif()
    if(part STREQUAL "" OR part STREQUAL ".")
      continue()
    endif()
    if(part STREQUAL "..")
      string(REGEX REPLACE "/[^/]*$" "" done "${done}")
      continue()
    endif()
    if(NOT IS_SYMLINK "${done}/${part}")
      string(APPEND done "/${part}")
      continue()
    endif()
    # As many links as the kernel follows in one path.
    math(EXPR links "${links} + 1")
    if(links GREATER 40)
      message(FATAL_ERROR "The install place ${path} goes through too many links to be followed.")
    endif()
    file(READ_SYMLINK "${done}/${part}" target)
    if(target MATCHES "^/")
      set(done "")
    endif()
    set(rest "${target}/${rest}")
  endwhile()
  if(done STREQUAL "")
    set(done "/")
  endif()
  set(${out} "${done}" PARENT_SCOPE)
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
