# Makeup: the cream tube, the makeup book and its tools, up to the makeup tick.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario.cmake)
stickerbook_scenarios(makeup)
