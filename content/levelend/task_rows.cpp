// Index: art and layout · an icon template · a row · AddTaskRows
#include "content/levelend/task_rows.h"

#include "content/common/ui_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/levelend/game_tasks_manager.h"

#include <array>
#include <string>

namespace content::levelend {

namespace {

using engine::GameObject;
using engine::Transform;
using game::GameTasksManager;
namespace ui = engine::ui;

// --- Art and layout

constexpr kit::ArtFolder RowArt{"levelend"};
constexpr float kIcon = 88, kPitch = 96;
constexpr float kRowX = 80; // the middle of the top bar's free stretch
constexpr std::array<const char *, 3> kStepIcons{"icon_dress", "icon_makeup", "icon_story"};
// In the rows' tool order (GameTasksManager::makeUpToolsList).
constexpr std::array<const char *, 5> kToolIcons{"icon_lipstick", "icon_blush", "icon_eyeshade",
                                                 "icon_lashes", "icon_lenses"};

// --- An icon template: the disc (green or grey), the picture, the tick (its second child)

engine::Ref<GameObject> AddIconTemplate(const char *art) {
  GameObject *icon = GameObject::CreateTemplate(std::string("TaskIcon_") + (art + 5));
  icon->AddComponent<ui::RectTransform>()->Apply({.sizeDelta = {kIcon, kIcon}});
  icon->AddComponent<ui::Image>()->sprite = RowArt("task_disc_gray", 96, 96);
  kit::AddImage("Picture", icon->transform(), {.sizeDelta = {56, 56}}, RowArt(art, 64, 64));
  kit::AddImage("Tick", icon->transform(), {.anchoredPosition = {30, -30}, .sizeDelta = {40, 40}},
                RowArt("task_tick", 48, 48));
  return icon;
}

// --- A row: icons side by side, centred, starting above the screen

GameTasksManager *AddRow(const char *name, Transform *parent, bool dressUp) {
  GameObject *holder = ui::CreateUiObject(name, parent, kit::kStretch);
  GameObject *row = ui::CreateUiObject((std::string(name) + "Row").c_str(), holder->transform(),
                                       {.anchorMin = {0.5f, 1},
                                        .anchorMax = {0.5f, 1},
                                        .pivot = {0.5f, 1},
                                        .anchoredPosition = {kRowX, GameTasksManager::kHiddenY},
                                        .sizeDelta = {5 * kPitch, kIcon}});
  auto *tasks = row->AddComponent<GameTasksManager>();
  tasks->isDressUpTasks = dressUp;
  tasks->iconSpacing = kPitch;
  tasks->greenSprite = RowArt("task_disc_green", 96, 96);
  tasks->graySprite = RowArt("task_disc_gray", 96, 96);
  for (const char *art : kStepIcons) tasks->dressUpIconTemplates.push_back(AddIconTemplate(art));
  for (const char *art : kToolIcons) tasks->makeUpIconTemplates.push_back(AddIconTemplate(art));
  return tasks;
}

} // namespace

void AddTaskRows(Transform *topBar, Transform *makeUpScreen) {
  GameTasksManager *steps = AddRow("DressUpTaskIcons", topBar, true);
  GameTasksManager *tools = AddRow("MakeUpTaskIcons", makeUpScreen, false);
  steps->followingRow = tools;
}

} // namespace content::levelend
