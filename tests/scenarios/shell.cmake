# The start-up and scene flow: boot, privacy panel, splash, fading loads and the placeholder
# screens, driven through the game executable.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario.cmake)
stickerbook_scenarios(shell)
