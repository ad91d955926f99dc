/*
 * Takes the picture of a finished episode and passes it on two ways: as a sprite on the snapshot
 * card, and as PNG bytes for the diary. Closing the level-complete screen starts it, and
 * CaptureSnap() then does the work in a fixed order. Both ways share texture2D, which must be
 * filled before the encoding captures it.
 */
#include "game/episodes/environment_capture.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/graphics.h"
#include "game/diary/snapshot_store.h"
#include "game/episodes/environment_base_class.h"
#include "game/shell/sound_manager.h"
#include "game/story/game_manager.h"

#include <algorithm>

namespace game {

void EnvironmentCapture::OnEnable() {
  GameManager::OnLevelCompleteScreenClosed.Add(this,
                                               &EnvironmentCapture::OnLevelCompleteScreenClosed);
}

void EnvironmentCapture::OnDisable() {
  GameManager::OnLevelCompleteScreenClosed.Remove(this,
                                                  &EnvironmentCapture::OnLevelCompleteScreenClosed);
}

void EnvironmentCapture::OnLevelCompleteScreenClosed() {
  // The child is switched on a second ahead of the capture and off again once the picture is
  // taken.
  if (myChild) myChild->SetActive(true);
  Invoke("CaptureSnap", 1, [this] { CaptureSnap(); });
}

void EnvironmentCapture::CaptureSnap() {
  GameManager *gm = GameManager::instance.get();
  if (!gm) {
    engine::Log::Error("GameManager.instance is null in CaptureSnap!");
    return;
  }
  if (!renderedTextureImg) {
    engine::Log::Error("renderedTextureImg is null in CaptureSnap!");
    return;
  }
  // The card is handed over and filled before OnStoryPlacementStarts is raised, so its listeners
  // find both in place. The episode's destruction is delayed, and the photo is read before it is
  // even requested.
  gm->StorySnapingImg = renderedTextureImg->transform();
  ExportPhoto();
  if (EnvironmentBaseClass *episode = EnvironmentBaseClass::Instance())
    engine::Destroy(episode->gameObject(), 1);
  else
    engine::Log::Warning("EnvironmentBaseClass.Instance is null, cannot destroy");
  // The number is passed by value, so the PNG stays filed under this story even if levelNum
  // changes while it is being encoded.
  EncodeAndStore(GameManager::levelNum);
  if (myChild) myChild->SetActive(false);
  GameManager::OnStoryPlacementStarts.Raise();
}

void EnvironmentCapture::ExportPhoto() {
  engine::SpriteRenderer *card = renderedTextureImg.get();
  card->sprite = GetTextureFromRendTexture();
  card->gameObject()->SetActive(true);
  if (SoundManager *sound = SoundManager::instance.get())
    sound->PlaySFX_UI(sound->gameSoundSFX.CameraClick);
}

engine::SpritePtr EnvironmentCapture::GetTextureFromRendTexture() {
  // The card's square, centred where the snapshot card stands (over the episode card).
  const engine::Vec3 centre = renderedTextureImg->transform()->position();
  // With the card at x = 0 and a size of 10.8, the area runs from -5.4 to 5.4.
  const float half = captureWorldSize / 2;
  // The read never runs past the picture it goes into.
  const int pixels = std::clamp(capturePixels, 1, kSnapshotPixels);
  // Without graphics, or when the shot is empty, texture2D keeps its previous content and a sprite
  // is still made from it.
  if (engine::Graphics::Exists()) {
    const engine::Image shot = engine::FrameRenderer::Current().CaptureWorldArea(
        {centre.x - half, centre.y - half, captureWorldSize, captureWorldSize}, pixels, pixels);
    if (!shot.empty())
      texture2D = shot.Crop({0, 0, float(kSnapshotPixels), float(kSnapshotPixels)});
  }
  // The engine's sprites are immutable: each capture makes the sprite of its own picture.
  cachedSprite = engine::SpriteLibrary::Current().FromImage(texture2D, "EpisodeSnapshot");
  return cachedSprite;
}

void EnvironmentCapture::EncodeAndStore(int storyNum) {
  engine::Ref<EnvironmentCapture> self = this;
  // The diary is told before the task starts and gets a callback that finishes it; the Ref covers
  // a component that has gone by then.
  MemoryDiary::SnapshotEncodingStarted(storyNum, [self] {
    if (EnvironmentCapture *capture = self.get()) capture->encoding.Finish();
  });
  // The job captures the picture itself rather than this component, so a later capture can replace
  // texture2D meanwhile. A failed encode comes back as an empty vector, which is logged and not
  // offered to the diary.
  encoding.Run(
      [picture = texture2D] {
        return engine::EncodePng(picture, 1).value_or(std::vector<std::uint8_t>{});
      },
      [storyNum](std::vector<std::uint8_t> png) {
        if (png.empty()) {
          engine::Log::Error("[EnvironmentCapture] the snapshot could not be encoded");
          return;
        }
        MemoryDiary::OfferEncodedSnapshot(storyNum, std::move(png));
      });
}

} // namespace game
