# The product's one version: the tools print it, the DLL's version resource carries it.
# Targets that need it link cg_version and include "copy_game_version.h".
configure_file(${CMAKE_CURRENT_LIST_DIR}/copy_game_version.h.in
               ${CMAKE_BINARY_DIR}/generated/copy_game_version.h @ONLY)
add_library(cg_version INTERFACE)
target_include_directories(cg_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
