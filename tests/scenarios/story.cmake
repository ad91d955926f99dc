# The story level controller: how each kind of saved level state opens the "Gameplay" scene.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario.cmake)
stickerbook_scenarios(story)
