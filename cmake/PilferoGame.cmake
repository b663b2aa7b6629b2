# The game side is a set of libraries with a direction (lowest first):
#   pilfero_services                     local stand-ins for vendor SDKs (engine only)
#   pilfero_tools, pilfero_ui,           the toolset, the screen framework, the presentation
#   pilfero_extensions                   helpers; they never include the level flow or the stage
#   pilfero_looks                        the game's procedural looks and humanoid clips (engine only)
#   pilfero_configs                      config assets and the player's settings
#   pilfero_ads_model, pilfero_ads,      the service adapters: ads, analytics, social (they see the
#   pilfero_analytics, pilfero_social    configs and each other, never the level flow)
#   pilfero_cheats                       the developer menu, which drives the ads
#   pilfero_world                        the level flow and the stage world, which lean on each other
#   pilfero_project                      composition: installers, scenes, the app
# A target sees only the folders of the targets it links: each library publishes its folders
# through an include root of its own under the build tree (links to the source folders), so an
# include of a folder above it does not compile. tests/structure checks the direction by folder too.
function(pilfero_game_library name)
  cmake_parse_arguments(ARG "" "ALIAS" "FOLDERS;SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  add_library(${ARG_ALIAS} ALIAS ${name})
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  foreach(folder IN LISTS ARG_FOLDERS)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  pilfero_target_warnings(${name})
endfunction()
