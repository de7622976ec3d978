# brelvox_library(name sources...): the static library of one folder under src/. Every
# include that reaches another folder names it from the one include root, src/.
function(brelvox_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()
