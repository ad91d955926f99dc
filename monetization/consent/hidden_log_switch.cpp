/*
 * Builds a press area on a canvas of its own and counts the presses on it. Create makes the
 * canvas, puts the area under it and the counter on it, and books the removal of the whole tree,
 * so the count goes when the canvas does.
 */
#include "monetization/consent/hidden_log_switch.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "monetization/facade/monetization_constants.h"
#include "monetization/runtime/delayed_action_manager.h"

namespace Monetization::Runtime {

namespace {
// Above the privacy panel's canvas.
constexpr int kSortingOrder = 2100;
// From 80 % of the width and the lowest quarter of the height to the bottom-right corner.
constexpr engine::ui::RectDef kCorner{
    .anchorMin = {0.8f, 0}, .anchorMax = {1, 0.25f}, .sizeDelta = {0, 0}};
} // namespace

void HiddenLogSwitch::Create() {
  engine::GameObject *root = engine::ui::CreateCanvas(kObjectName, {.sortingOrder = kSortingOrder});
  // Kept across scene loads, so that a scene change does not end the switch before its time is up.
  engine::World::Current().DontDestroyOnLoad(root);
  engine::GameObject *area = engine::ui::CreateUiObject("Use Logs", root->transform(), kCorner);
  area->AddComponent<engine::ui::Image>()->SetColor(engine::Color::Clear());
  auto *toggle = root->AddComponent<HiddenLogSwitch>();
  area->AddComponent<engine::ui::Button>()->onClick.AddListener(toggle,
                                                                &HiddenLogSwitch::OnPressed);
  // If the object is gone before the delay has passed, the reference gives null and the action
  // does nothing.
  engine::Ref<engine::GameObject> self = root;
  DelayedActionManager::Add(
      [self] {
        if (engine::GameObject *object = self.get()) engine::Destroy(object);
      },
      kLifetimeSeconds);
}

void HiddenLogSwitch::OnPressed() {
  // Tested for equality, so the fifth press alone enables the logs; a sixth changes nothing but
  // the count.
  if (++presses_ == kPresses) MonetizationConstants::EnableLogs();
}

} // namespace Monetization::Runtime
