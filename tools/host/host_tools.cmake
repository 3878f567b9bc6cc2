# SPDX-License-Identifier: MIT
# Builds the host tools (tools/host) for a cross build and sets PSF_EMBED to
# the font tool. Included by the top CMakeLists when it targets the browser.
include(ExternalProject)

find_program(ZYLOMETRA_HOST_CXX NAMES c++ g++ clang++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(HOST_TOOLS_DIR ${CMAKE_BINARY_DIR}/host-tools)
ExternalProject_Add(host_tools
  SOURCE_DIR ${CMAKE_SOURCE_DIR}/tools/host
  BINARY_DIR ${HOST_TOOLS_DIR}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${ZYLOMETRA_HOST_CXX}
  BUILD_BYPRODUCTS ${HOST_TOOLS_DIR}/psf_embed
  INSTALL_COMMAND ""
  BUILD_ALWAYS OFF)
set(PSF_EMBED ${HOST_TOOLS_DIR}/psf_embed)
