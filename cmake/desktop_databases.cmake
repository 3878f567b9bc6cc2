# SPDX-License-Identifier: MIT
# Run by `cmake --install` (after the files are in place) and by the
# uninstall target (after they are gone): when the data folder is one the
# desktop reads, refreshes its databases of menu entries, file types and
# icons, so that lesson files open in the program at once, and are
# forgotten once it is removed. A package install (DESTDIR) or one into
# another prefix leaves that to its packaging or to its user.
#
#   ZYLOMETRA_DATA_DIR  the absolute data folder, PREFIX/share
cmake_policy(VERSION 3.25)
if("$ENV{DESTDIR}" STREQUAL "")
  set(desktop_data_dirs "$ENV{XDG_DATA_DIRS}")
  if(desktop_data_dirs STREQUAL "")
    set(desktop_data_dirs "/usr/local/share:/usr/share")
  endif()
  string(REPLACE ":" ";" desktop_data_dirs "${desktop_data_dirs}")
  list(TRANSFORM desktop_data_dirs REPLACE "/+$" "")
  if(ZYLOMETRA_DATA_DIR IN_LIST desktop_data_dirs)
    set(refreshes
        "update-desktop-database|-q|${ZYLOMETRA_DATA_DIR}/applications"
        "update-mime-database|${ZYLOMETRA_DATA_DIR}/mime"
        "gtk-update-icon-cache|-q|-t|-f|${ZYLOMETRA_DATA_DIR}/icons/hicolor")
    foreach(refresh IN LISTS refreshes)
      string(REPLACE "|" ";" command "${refresh}")
      list(GET command 0 program)
      list(GET command -1 folder)
      find_program(found_${program} ${program})
      if(NOT found_${program})
        message(STATUS "Not refreshed (no ${program}): ${folder}")
      elseif(IS_DIRECTORY "${folder}")
        message(STATUS "Refreshing: ${folder}")
        execute_process(COMMAND ${command} RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
          message(WARNING "${program} failed for ${folder}")
        endif()
      endif()
    endforeach()
  endif()
endif()
