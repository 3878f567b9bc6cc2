# SPDX-License-Identifier: MIT
# The layers of the program, each a library (or a host program) that sees the
# headers of its own folders and of the layers it uses, and nothing else.
#
# zylometra_layer(<target> FOLDERS <folder>... [USES <layer>...]
#                 [LIBRARIES <library>...] [SOURCES <file>...]
#                 [EXCLUDE <name>...] [EXECUTABLE])
#
# The target is built from the *.cpp files of its folders (not of their
# subfolders; EXCLUDE drops sources by base name). Its include folder in the
# build tree holds links to the headers of exactly those folders that it may
# use, so an include across a boundary the layers do not allow is a missing
# file. Layers link the layers they use and nothing more.
function(zylometra_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 layer "EXECUTABLE" "" "FOLDERS;USES;LIBRARIES;SOURCES;EXCLUDE")
  set(sources ${layer_SOURCES})
  foreach(folder IN LISTS layer_FOLDERS)
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(name IN LISTS layer_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/${name}\\.cpp$")
  endforeach()
  if(layer_EXECUTABLE)
    add_executable(${target} ${sources})
  else()
    add_library(${target} STATIC ${sources})
  endif()

  # What it may see: its own folders and, through the layers it uses, theirs.
  set(visible ${layer_FOLDERS})
  foreach(used IN LISTS layer_USES)
    get_target_property(used_folders ${used} ZYLOMETRA_FOLDERS)
    list(APPEND visible ${used_folders})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set_target_properties(${target} PROPERTIES ZYLOMETRA_FOLDERS "${visible}")

  set(include_dir ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${include_dir})
  foreach(folder IN LISTS visible)
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.hpp)
    foreach(header IN LISTS headers)
      get_filename_component(name ${header} NAME)
      file(MAKE_DIRECTORY ${include_dir}/${folder})
      file(CREATE_LINK ${header} ${include_dir}/${folder}/${name} SYMBOLIC)
    endforeach()
  endforeach()
  file(MAKE_DIRECTORY ${include_dir})

  if(layer_EXECUTABLE)
    target_include_directories(${target} PRIVATE ${include_dir})
    target_link_libraries(${target} PRIVATE ${layer_USES} ${layer_LIBRARIES} zylometra_warnings)
  else()
    target_include_directories(${target} PUBLIC ${include_dir})
    target_link_libraries(${target} PUBLIC ${layer_USES} ${layer_LIBRARIES}
                          PRIVATE zylometra_warnings)
  endif()
endfunction()
