# brelvox_folder_root(var folder): the include root of one folder under src/, a folder in the
# build tree that holds only a link to it, so that #include "folder/X.h" reaches that
# folder's headers and no other folder's. Sets var to it.
function(brelvox_folder_root var folder)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  set(${var} ${root} PARENT_SCOPE)
endfunction()

# brelvox_include_root(target scope): gives target the include root of the folder whose
# CMakeLists.txt makes it; PUBLIC passes it on to whatever links the target. An include that
# reaches another folder is found only through a link to that folder's target.
function(brelvox_include_root target scope)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  brelvox_folder_root(root ${folder})
  target_include_directories(${target} ${scope} ${root})
endfunction()

# brelvox_library(name sources...): the static library of one folder under src/. Every
# include that reaches another folder names it ("report/X.h"), and finds it only when the
# library links that folder's.
function(brelvox_library name)
  add_library(${name} STATIC ${ARGN})
  brelvox_include_root(${name} PUBLIC)
  brelvox_folder_target(${name})
endfunction()

# brelvox_folder_target(target): names target as one that the sources of the folder whose
# CMakeLists.txt makes it are compiled into, for brelvox_check_folder_links.
function(brelvox_folder_target target)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set_property(GLOBAL APPEND PROPERTY BRELVOX_FOLDERS ${folder})
  set_property(GLOBAL APPEND PROPERTY BRELVOX_FOLDER_TARGETS_${folder} ${target})
endfunction()

# brelvox_check_folder_links(): stops the configuration when a source or header of a folder
# includes another folder's header ("report/X.h") while no target of the folder links that
# folder's library itself. A header reached only through another library's links would break
# when that library drops the link, and hides from a reader which layers a folder uses.
function(brelvox_check_folder_links)
  get_property(folders GLOBAL PROPERTY BRELVOX_FOLDERS)
  list(REMOVE_DUPLICATES folders)
  foreach(folder ${folders})
    get_property(targets GLOBAL PROPERTY BRELVOX_FOLDER_TARGETS_${folder})
    set(linked)
    foreach(target ${targets})
      get_target_property(links ${target} LINK_LIBRARIES)
      if(links)
        list(APPEND linked ${links})
      endif()
    endforeach()
    file(GLOB files ${PROJECT_SOURCE_DIR}/src/${folder}/*.h ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    foreach(file ${files})
      file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${file})
      file(STRINGS ${file} includes REGEX "^#include \"[a-z]+/")
      foreach(include ${includes})
        string(REGEX REPLACE "^#include \"([a-z]+)/.*" "\\1" reached "${include}")
        if(NOT reached STREQUAL folder AND NOT brelvox_${reached} IN_LIST linked)
          message(FATAL_ERROR "${name} includes ${reached}/, but no target of its folder "
                              "(${targets}) links brelvox_${reached}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

# brelvox_host_headers(var folder header): a folder under the build tree that holds only the
# host's /usr/include/<folder> (which must hold <header>), for a cross build that must not see
# the rest of the host's headers. Sets var to that folder.
function(brelvox_host_headers var folder header)
  find_path(host_dir_${var} ${folder}/${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(include_dir ${CMAKE_BINARY_DIR}/host-headers/${folder})
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK ${host_dir_${var}}/${folder} ${include_dir}/${folder} SYMBOLIC)
  set(${var} ${include_dir} PARENT_SCOPE)
endfunction()
