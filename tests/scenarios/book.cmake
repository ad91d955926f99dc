# The sticker book's pages in the level, driven through the game executable.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario.cmake)
stickerbook_scenarios(book)
