/*
 * Builds the wait cover as a canvas root with one full-screen panel holding the spinner, and hands
 * panel and spinner to RewardAdLoading on the root, so that switching the panel off hides the
 * whole picture while the component's own object stays active.
 */
#include "content/economy/ad_loading_cover.h"

#include "content/common/ui_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/economy/reward_ad_loading.h"

namespace content::economy {

namespace ui = engine::ui;

namespace {
// Above the coin burst and the game's panels; the test advert draws above it.
constexpr int kCoverSortingOrder = 3500;
} // namespace

engine::GameObject *CreateAdLoadingCover() {
  engine::GameObject *root = ui::CreateCanvas("AdLoading", {.sortingOrder = kCoverSortingOrder});
  engine::GameObject *cover =
      ui::CreateUiObject(game::RewardAdLoading::kCoverName, root->transform(), kit::kStretch);
  cover->AddComponent<ui::Image>()->SetColor({0, 0, 0, 0.55f});
  engine::GameObject *spinner = ui::CreateUiObject(
      "RotatingCircle", cover->transform(), {.anchoredPosition = {0, 0}, .sizeDelta = {160, 160}});
  auto *arc = spinner->AddComponent<ui::Image>();
  arc->SetColor({1, 1, 1, 0.9f});
  arc->raycastTarget = false;
  // A child of the spinner, so it circles with it; its top edge is at 60 + 20 = 80, the rim of the
  // 160-unit square.
  ui::CreateUiObject("Notch", spinner->transform(),
                     {.anchoredPosition = {0, 60}, .sizeDelta = {40, 40}})
      ->AddComponent<ui::Image>()
      ->SetColor({0.85f, 0.4f, 0.6f, 1});
  auto *loading = root->AddComponent<game::RewardAdLoading>();
  loading->rewardLoadingPanel = cover;
  loading->rotatingCircle = spinner;
  cover->SetActive(false);
  return root;
}

} // namespace content::economy
