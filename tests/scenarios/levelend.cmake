# The level's end: the level-complete screen's buttons and its rewarded claim.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario.cmake)
stickerbook_scenarios(levelend)
