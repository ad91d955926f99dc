// The end-of-level memory diary of the "Gameplay" scene: a spread over the whole screen with one
// story card per level number (stories.json), the snapshot frames, and the way on under it.
#pragma once

namespace content::diary {

void AddGameplayDiary();

} // namespace content::diary
