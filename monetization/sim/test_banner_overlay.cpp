/*
 * Builds the strip that stands for a banner or medium rectangle, and maps screen positions to
 * anchors and names. CreateTestBannerOverlay makes a canvas that outlives scene loads, places the
 * strip at the point Anchor gives and makes the strip itself the button that runs the callback. It
 * keeps no record of what it built; the caller works through the returned root.
 */
#include "monetization/sim/test_banner_overlay.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "monetization/sim/sim_widgets.h"

#include <string>

namespace Monetization::Runtime::Sim {

namespace ui = ::engine::ui;

namespace {
// Over the game's panels, under a full-screen test advert.
constexpr int kBannerSortingOrder = 3500;

// A fraction of the parent's size: x runs from 0 at the left to 1 at the right, y from 0 at the
// bottom to 1 at the top.
engine::Vec2 Anchor(ScreenPosition position) {
  switch (position) {
  case ScreenPosition::TopCenter: return {0.5f, 1};
  case ScreenPosition::TopLeft: return {0, 1};
  case ScreenPosition::TopRight: return {1, 1};
  case ScreenPosition::BottomCenter: return {0.5f, 0};
  case ScreenPosition::BottomLeft: return {0, 0};
  case ScreenPosition::BottomRight: return {1, 0};
  case ScreenPosition::Centered: return {0.5f, 0.5f};
  case ScreenPosition::CenterLeft: return {0, 0.5f};
  case ScreenPosition::CenterRight: return {1, 0.5f};
  }
  // Reached only by a value outside the enum. ScreenPositionName falls back to the same place, so
  // change both together.
  return {0.5f, 0};
}
} // namespace

std::string_view ScreenPositionName(ScreenPosition position) {
  switch (position) {
  case ScreenPosition::TopCenter: return "TopCenter";
  case ScreenPosition::TopLeft: return "TopLeft";
  case ScreenPosition::TopRight: return "TopRight";
  case ScreenPosition::BottomCenter: return "BottomCenter";
  case ScreenPosition::BottomLeft: return "BottomLeft";
  case ScreenPosition::BottomRight: return "BottomRight";
  case ScreenPosition::Centered: return "Centered";
  case ScreenPosition::CenterLeft: return "CenterLeft";
  case ScreenPosition::CenterRight: return "CenterRight";
  }
  return "BottomCenter";
}

engine::GameObject *CreateTestBannerOverlay(std::string_view network, AdFormat format,
                                            ScreenPosition position, ViewSize size,
                                            std::function<void()> clicked) {
  // Any format other than MRec is named and labelled as a banner.
  const bool mrec = format == AdFormat::MRec;
  engine::GameObject *root =
      ui::CreateCanvas(mrec ? kAdMrecName : kAdBannerName, {.sortingOrder = kBannerSortingOrder});
  engine::World::Current().DontDestroyOnLoad(root);
  const engine::Vec2 anchor = Anchor(position);
  // One point serves as both anchors and the pivot, so the strip has a fixed size and its own edge
  // or corner meets the screen's. A 320 by 50 dp banner at BottomCenter is 960 by 150 pixels with
  // its bottom middle on the screen's; a central pivot would push half of it off.
  engine::GameObject *strip =
      ui::CreateUiObject("Strip", root->transform(),
                         {.anchorMin = anchor,
                          .anchorMax = anchor,
                          .pivot = anchor,
                          .sizeDelta = {static_cast<float>(size.widthDp * kPixelsPerDp),
                                        static_cast<float>(size.heightDp * kPixelsPerDp)}});
  strip->AddComponent<ui::Image>()->SetColor({0.98f, 0.93f, 0.62f, 1});
  const std::string label =
      std::string(mrec ? "Test MREC" : "Test banner") + " · " + std::string(network);
  AddText(strip->transform(), "Label", kStretch, label.c_str(), mrec ? 56 : 44);
  // The button sits on the strip with its image, and the label is no raycast target, so a tap on
  // the text counts too.
  strip->AddComponent<ui::Button>()->onClick.AddListener(std::move(clicked));
  return root;
}

} // namespace Monetization::Runtime::Sim
