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
