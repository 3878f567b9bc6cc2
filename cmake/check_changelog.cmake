# SPDX-License-Identifier: MIT
# The newest entry of debian/changelog names the version the build gives the
# programs, so a package cannot go out with another number.
#
#   cmake -DCHANGELOG=debian/changelog -DVERSION=X.YZ -P cmake/check_changelog.cmake
file(STRINGS ${CHANGELOG} first_line LIMIT_COUNT 1)
if(NOT first_line MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\)")
  message(FATAL_ERROR "${CHANGELOG}: first line is not a changelog entry: ${first_line}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${CHANGELOG} names version ${CMAKE_MATCH_1}, the build ${VERSION} (CMakeLists.txt)")
endif()
message(STATUS "debian/changelog names version ${VERSION}")
