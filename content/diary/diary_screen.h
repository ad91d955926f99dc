// The memory diary's two places: the end of a "Gameplay" level and the main menu. Both are one
// book of leaves, one story card per level number (stories.json).
#pragma once

#include <functional>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace content::diary {

// The end-of-level diary on its own canvas of `canvasOrder`, with the way on under it and the
// doll-house button. The snapshot card and the big hand are world objects that must pass over
// it: give it an order below the world's (negative).
void AddGameplayDiary(int canvasOrder);

// The main menu's diary under `parent` (a UI object of the menu's canvas): open at the current
// story, which a tap starts through `playCurrentLevel` (the menu's Play). Returns the diary's
// root, a 1040 × 900 rect centred in the parent, for the menu to place.
engine::GameObject *AddMenuDiary(engine::Transform *parent, std::function<void()> playCurrentLevel);

} // namespace content::diary
