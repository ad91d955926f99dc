// Index: pictures and texts · the overlay · the counter
#include "content/economy/coin_objects.h"

#include "content/common/ui_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/coins_manager.h"
#include "game/economy/over_lay_calling.h"

#include <string>

namespace content::economy {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
namespace ui = engine::ui;
using kit::AddImage;
using kit::kStretch;

constexpr Color kInk = Color::FromBytes(107, 74, 90);
constexpr Color kGain = Color::FromBytes(79, 158, 92);

// --- Pictures and texts

constexpr kit::ArtFolder Art{"economy"};

// The counter's numbers start empty: the coins manager writes them.
ui::Text *AddText(const char *name, Transform *parent, const ui::RectDef &rect, int fontSize,
                  Color color) {
  return kit::AddText(name, parent, rect, "", fontSize, color, true);
}

} // namespace

// --- The overlay

GameObject *CreateCoinBurstOverlay(const CoinBurstOverlayDef &def) {
  GameObject *root = ui::CreateCanvas("CoinBurstOverlay", {.sortingOrder = def.sortingOrder});
  GameObject *burst = ui::CreateUiObject("CoinBurst", root->transform(), kStretch);
  auto *effect = burst->AddComponent<game::CoinBurstEffect>();
  effect->coinSprite = Art("burst_coin", 72, 72);
  // Canvas units run from the centre, y up; the start point is given in play-area pixels.
  GameObject *center =
      ui::CreateUiObject("CenterPoint", root->transform(),
                         {.anchorMin = {0, 1},
                          .anchorMax = {0, 1},
                          .anchoredPosition = {def.centerPoint.x, -def.centerPoint.y},
                          .sizeDelta = {10, 10}});
  // The fields are filled after AddComponent returns, so code that runs inside that call still
  // sees their defaults.
  auto *overlay = root->AddComponent<game::OverLayCalling>();
  overlay->coinBurst = effect;
  // The point hangs from the canvas's top-left corner with y negated: the default {540, 960} sits
  // 540 units right of that corner and 960 below it.
  overlay->CenterPoint = center->transform();
  overlay->moveType = def.moveType;
  return root;
}

// --- The counter

game::CoinsManager *AddCoinCounter(Transform *parent, const ui::RectDef &rect, bool battleMode) {
  // The pill is the parent of the other pieces, so their offsets are relative to it and moving or
  // hiding the pill takes them along.
  ui::Image *pill = AddImage("CoinCounter", parent, rect, Art("coin_counter", 320, 100));
  Transform *tr = pill->transform();
  // Hung on the pill's left edge: with a centred pivot the 104-unit icon starts at 22 - 52 = -30,
  // so it sticks out 30 units past that edge.
  ui::Image *icon = AddImage("CoinIcon", tr,
                             {.anchorMin = {0, 0.5f},
                              .anchorMax = {0, 0.5f},
                              .anchoredPosition = {22, 6},
                              .sizeDelta = {104, 104}},
                             Art("coin", 104, 104));
  ui::Text *balance =
      AddText("CoinsText", tr, {.anchoredPosition = {-4, 6}, .sizeDelta = {180, 76}}, 48, kInk);
  // Anchored to the pill's bottom edge and set 40 units below it, so a change of pill height keeps
  // the gain text under the pill.
  ui::Text *gain = AddText("ScoresToAdd", tr,
                           {.anchorMin = {0.5f, 0},
                            .anchorMax = {0.5f, 0},
                            .anchoredPosition = {0, -40},
                            .sizeDelta = {240, 64}},
                           44, kGain);
  gain->gameObject()->SetActive(false);

  // The flying coin: copied, never shown itself; the streak behind it is its first child.
  ui::Image *flying = AddImage("FlyingCoin", tr, {.sizeDelta = {80, 80}}, Art("coin", 80, 80));
  // The streak spans -30 to -150 and the coin ends at -40, so the two overlap by 10 units and
  // leave no gap.
  AddImage("Trail", flying->transform(), {.anchoredPosition = {0, -90}, .sizeDelta = {48, 120}},
           Art("coin_trail", 48, 120));
  flying->gameObject()->SetActive(false);

  auto *counter = pill->gameObject()->AddComponent<game::CoinsManager>();
  // The icon in the pill and the hidden template are separate objects: coinImgTr points at the one
  // on view, coinTemplate at the one to copy.
  counter->coinImgTr = icon->transform();
  counter->coinText = balance;
  counter->scoresToAdd = gain;
  counter->isBattleMode = battleMode;
  counter->coinTemplate = flying->gameObject();
  return counter;
}

} // namespace content::economy
