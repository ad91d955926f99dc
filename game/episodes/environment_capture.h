// EnvironmentCapture: the snapshot of a finished episode. When the level-complete screen closes,
// the episode card is rendered into a 1080 × 1080 picture a second later, the picture is shown on
// the snapshot card (which the level controller hands to the diary), the camera clicks, the
// episode is destroyed a second after that, and OnStoryPlacementStarts is raised.
//
// The picture's PNG is encoded off the main thread at low compression (an encode on the main
// thread is a visible hitch); it comes back through the dispatcher and the diary stores it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/io/background_task.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

#include <cstdint>
#include <vector>

namespace game {

class EnvironmentCapture : public engine::Behaviour<EnvironmentCapture> {
public:
  static constexpr int kSnapshotPixels = 1080; // the picture's width and height

  // ---- scene-wired ----------------------------------------------------------------------------
  engine::Ref<engine::SpriteRenderer> renderedTextureImg; // the snapshot card handed to the diary
  engine::Ref<engine::GameObject> myChild;                // switched on for the capture
  float captureWorldSize = 10.8f;      // world units of the card's square the picture covers
  int capturePixels = kSnapshotPixels; // the render target's size; at most the picture's

  // ---- run-time -------------------------------------------------------------------------------
  engine::Image texture2D{kSnapshotPixels, kSnapshotPixels}; // every capture overwrites it
  engine::SpritePtr cachedSprite;

  // ---- operations -----------------------------------------------------------------------------
  void OnLevelCompleteScreenClosed();
  void CaptureSnap();
  void ExportPhoto();
  engine::SpritePtr GetTextureFromRendTexture();

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void EncodeAndStore(int storyNum);
  engine::BackgroundTask<std::vector<std::uint8_t>> encoding;
};

} // namespace game
