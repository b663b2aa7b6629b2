# The game: every folder of the game's layout adds its sources to one library, which the binary and
# the tests link.
add_library(pilfero_game STATIC)
add_library(pilfero::game ALIAS pilfero_game)
target_include_directories(pilfero_game PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(pilfero_game PUBLIC engine::core engine::assets engine::composition engine::di engine::prefs
                                          engine::platform engine::ui engine::tween engine::physics engine::animation engine::navigation
                                          pilfero::services)
pilfero_target_warnings(pilfero_game)
