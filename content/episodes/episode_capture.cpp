/*
 * Builds two separate root objects for the snapshot: a rig that carries the capture component with
 * a camera under it, and a card with a sprite. The rig stays active while camera and card start
 * switched off, and the component gets pointers to both.
 */
#include "content/episodes/episode_capture.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/episodes/environment_capture.h"

namespace content::episodes {

void AddEnvironmentCapture() {
  engine::GameObject *rig = engine::GameObject::Create("EnvironmentCapture");
  auto *capture = rig->AddComponent<game::EnvironmentCapture>();
  engine::GameObject *camera = engine::GameObject::Create("SnapshotCamera", rig->transform());
  camera->SetActive(false);
  capture->myChild = camera;
  // Where the episode card stands once it has slid in (content/episodes/episode_cards.cpp).
  engine::GameObject *card = engine::GameObject::Create("SnapshotCard");
  // The same height as the kit's kCardY, written out here; change both together or the picture no
  // longer covers the card.
  card->transform()->SetPosition({0, 1.5f, 0});
  auto *picture = card->AddComponent<engine::SpriteRenderer>();
  // Above the highest order the episode kit uses on a card, the hints' 40.
  picture->sortingOrder = 70;
  card->SetActive(false);
  capture->renderedTextureImg = picture;
}

} // namespace content::episodes
