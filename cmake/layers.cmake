# zylometra_layer(<target> FOLDERS <folder>... [USES <target>...]
#                 [SOURCES <file>...] [EXCLUDE <name>...])
# A static library of the *.cpp files of its folders (not of their
# subfolders), linked to the layers it uses. EXCLUDE names sources by their
# base name.
function(zylometra_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES;SOURCES;EXCLUDE")
  set(sources ${layer_SOURCES})
  foreach(folder IN LISTS layer_FOLDERS)
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(name IN LISTS layer_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/${name}\\.cpp$")
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${layer_USES})
endfunction()
