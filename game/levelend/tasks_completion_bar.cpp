/*
 * Matches the points to the latest count and pops the strip in once per component. Each progress
 * update walks the whole list, so points can light or fade in the same pass. PopIn is reached from
 * the OnDressUpStarted event or from OnEnable, and poppedIn_ lets only the first call through.
 */
#include "game/levelend/tasks_completion_bar.h"

#include "engine/render/camera.h"
#include "engine/render/screen_bounds.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/sound_manager.h"
#include "game/state/game_prefs.h"
#include "game/story/game_manager.h"

namespace game {

namespace {

// Starts from the image's present alpha, so a fade that replaces an unfinished one does not jump.
engine::Tween FadePoint(engine::ui::Image &point, float alpha) {
  engine::ui::Image *image = &point;
  return engine::tween::To(
      image, [image] { return image->color().a; },
      [image](float a) { image->SetColor(image->color().WithAlpha(a)); }, alpha,
      TasksCompletionBar::kFadeSeconds);
}

} // namespace

void TasksCompletionBar::OnEnable() {
  GameManager::OnDressUpProgressUpdate.Add(this, &TasksCompletionBar::OnDressUpProgressUpdate);
  GameManager::OnDressUpStarted.Add(this, &TasksCompletionBar::OnDressUpStarted);
  if (GamePrefs::Get(PrefKeys::VipBtnSwapPosTest) == 1)
    if (auto *place = gameObject()->GetComponent<engine::ui::RectTransform>()) {
      place->SetAnchors(swappedAnchors, swappedAnchors);
      place->SetPivot(swappedPivot);
      place->SetAnchoredPosition(swappedPosition);
    }
  // The book may have come before this bar subscribed; spawnedBook makes up for the missed event.
  if (const GameManager *gm = GameManager::instance.get(); gm && gm->spawnedBook) PopIn();
}

void TasksCompletionBar::OnDisable() {
  GameManager::OnDressUpProgressUpdate.Remove(this, &TasksCompletionBar::OnDressUpProgressUpdate);
  GameManager::OnDressUpStarted.Remove(this, &TasksCompletionBar::OnDressUpStarted);
}

void TasksCompletionBar::OnDressUpStarted(engine::GameObject *) { PopIn(); }

void TasksCompletionBar::PopIn() {
  if (poppedIn_) return;
  poppedIn_ = true;
  if (engine::Transform *strip = transform()->GetChild(0))
    engine::tween::Scale(strip, engine::Vec3{1, 1, 1}, 0.5f).SetEase(engine::Ease::OutBack);
}

void TasksCompletionBar::OnDressUpProgressUpdate(int count) {
  IsInitialized = true;
  for (size_t i = 0; i < barPointsTr.size(); ++i) {
    engine::ui::Image *point = barPointsTr[i].get();
    if (!point) continue;
    // Count 1 lights point 0, count 2 lights points 0 and 1, count 3 lights them all however many
    // there are.
    if (count > 2 || static_cast<int>(i) < count)
      LightPoint(*point);
    else
      FadePoint(*point, 0);
  }
}

void TasksCompletionBar::LightPoint(engine::ui::Image &point) {
  // Without this, each update would burst an emoji again at points that are already lit.
  if (point.color().a >= 1) return;
  if (GameManager *gm = GameManager::instance.get()) {
    const engine::Camera *camera = engine::Camera::main();
    if (const std::optional<engine::Rect> rect = engine::ScreenRectOf(*point.gameObject());
        rect && camera) {
      // The point's centre on screen: x 100 and width 40 give 120. The emoji needs it as a world
      // position.
      const engine::Vec3 screen{rect->x + rect->width / 2, rect->y + rect->height / 2, 0};
      gm->PlayRandomEmoji(camera->ScreenToWorldPoint(screen));
    }
  }
  // Laugh and fade do not depend on the camera or the GameManager.
  if (SoundManager *sound = SoundManager::instance.get()) sound->PlaySFX_EmojiLaugh();
  FadePoint(point, 1);
}

} // namespace game
