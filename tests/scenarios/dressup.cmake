# Dress-up: the stickers of the clothing book, their locks and the doll.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario.cmake)
stickerbook_scenarios(dressup)
