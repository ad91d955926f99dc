# Episodes: the story episode that ends a level.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario.cmake)
stickerbook_scenarios(episodes)
