# SPDX-License-Identifier: MIT
# The uninstall target: removes every file the last `cmake --install` of this
# build wrote (its install_manifest.txt), then the folders of this program
# that are left empty, then refreshes the desktop's databases. Where the
# data and the guide went is read from the manifest, whatever prefix the
# install was given.
#
#   ZYLOMETRA_MANIFEST  the build's install_manifest.txt
cmake_policy(VERSION 3.25)
if(NOT EXISTS "${ZYLOMETRA_MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${ZYLOMETRA_MANIFEST} is missing (no cmake --install of this build)")
endif()
file(STRINGS "${ZYLOMETRA_MANIFEST}" installed)
set(doc_dir "")
set(ZYLOMETRA_DATA_DIR "")
foreach(file IN LISTS installed)
  if(file MATCHES "^(.*)/guide\\.md$")
    set(doc_dir "${CMAKE_MATCH_1}")
  elseif(file MATCHES "^(.*)/applications/zylometra\\.desktop$")
    string(REPLACE "$ENV{DESTDIR}" "" ZYLOMETRA_DATA_DIR "${CMAKE_MATCH_1}")
  endif()
endforeach()
foreach(file IN LISTS installed)
  if(IS_SYMLINK "${file}" OR EXISTS "${file}")
    message(STATUS "Removing: ${file}")
    file(REMOVE "${file}")
    if(EXISTS "${file}")
      message(FATAL_ERROR "Cannot remove ${file}")
    endif()
  endif()
endforeach()
# The guide's folders hold nothing but ours: gone when empty, deepest first.
if(doc_dir AND IS_DIRECTORY "${doc_dir}")
  file(GLOB_RECURSE doc_folders LIST_DIRECTORIES true "${doc_dir}/*")
  list(FILTER doc_folders INCLUDE REGEX ".")
  list(SORT doc_folders ORDER DESCENDING)
  foreach(folder IN LISTS doc_folders ITEMS "${doc_dir}")
    file(GLOB left "${folder}/*")
    if(IS_DIRECTORY "${folder}" AND NOT left)
      file(REMOVE "${folder}")
      file(REMOVE_RECURSE "${folder}")
    endif()
  endforeach()
endif()
file(REMOVE "${ZYLOMETRA_MANIFEST}")
include("${CMAKE_CURRENT_LIST_DIR}/desktop_databases.cmake")
