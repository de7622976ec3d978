# brelvox_library(name sources...): the static library of one folder under src/. Every
# include that reaches another folder names it from the one include root, src/.
function(brelvox_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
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
