/*
 * Takes the story count from the first source that has one; an empty list in the data manager
 * counts as none, so the level controller's is read.
 */
#include "game/story/story_length.h"

#include "game/state/persistable_data.h"
#include "game/story/game_manager.h"

namespace game {

int StoryStateCount() {
  if (const PersistableData *data = PersistableData::Instance.get();
      data && !data->currentDataStoryBooksPath.empty())
    return static_cast<int>(data->currentDataStoryBooksPath.size());
  if (const GameManager *gm = GameManager::instance.get())
    return static_cast<int>(gm->storyBookPaths.size());
  return 0;
}

} // namespace game
