# The publisher's runtime: start-up, privacy and consent, analytics, remote values and the
# internet panel, with the simulated world set by each script's settings file.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario.cmake)
stickerbook_scenarios(monetization)
