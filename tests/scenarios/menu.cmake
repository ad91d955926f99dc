# The main menu and its panels, the shop and the rating panel, driven through the game
# executable.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario.cmake)
stickerbook_scenarios(menu)
