// How many story states the saved position runs along.
#pragma once

namespace game {

// The data manager's list of story books in use, else the level controller's scene copy; 0
// without either.
int StoryStateCount();

} // namespace game
