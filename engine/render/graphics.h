// A renderer with the sprite library and the frame renderer over it: what a backend owns.
//
// The most recently created Graphics is the current one (SpriteLibrary::Current(),
// FrameRenderer::Current()). A run without a backend gets a null one from its App, so engine tests
// need no SDL. Create the backend before the first frame: sprites found earlier keep the null
// renderer's textures.
#pragma once

#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class Graphics {
public:
  explicit Graphics(Renderer &renderer); // the renderer must outlive it
  ~Graphics();
  Graphics(const Graphics &) = delete;
  Graphics &operator=(const Graphics &) = delete;

  // The newest live Graphics, else the App's null one. Asserts when there is neither.
  static Graphics &Current();
  static bool Exists();

  Renderer &renderer() { return renderer_; }
  SpriteLibrary &sprites() { return sprites_; }
  FrameRenderer &frames() { return frames_; }

private:
  Renderer &renderer_;
  SpriteLibrary sprites_;
  FrameRenderer frames_;
};

} // namespace engine
