// Pictures made ready before they are needed: what is about to come into view (a page put aside
// beside the book) starts rasterising on worker threads while the player looks at something else.
#pragma once

namespace engine {

class GameObject;

// Starts rasterising the file pictures of every sprite renderer under `root`, inactive ones
// included, at the size the main camera would draw them where they stand now. Pictures drawn
// already, or being made, are left alone.
void PreparePictures(const GameObject &root);

} // namespace engine
