# The engine test scene, driven through the game executable.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario.cmake)
stickerbook_scenarios(engine_test)
