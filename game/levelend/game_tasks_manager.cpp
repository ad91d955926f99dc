/*
 * Builds one row of task icons per component and keeps it in step with GameManager's events.
 * OnEnable creates the icons on first use and subscribes by row kind: the dress-up row advances on
 * OnTaskUpdated, the makeup row on page and tool events. Finishing the dress-up row slides it out,
 * switches off its parent and brings in followingRow. Positions in the lists carry meaning, since
 * a makeup icon, its page and its tool share one index.
 */
#include "game/levelend/game_tasks_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/book/doll/model_script.h"
#include "game/state/story_state.h"
#include "game/story/game_manager.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kSlideSeconds = 1;
constexpr float kIconSeconds = 1;
constexpr float kCurrentToolScale = 1.2f;

// Only y is animated. x is read afresh at each step, so a change of x during the slide is kept.
engine::Tween SlideTo(engine::ui::RectTransform *row, float y) {
  return engine::tween::To(
      row, [row] { return row->anchoredPosition().y; },
      [row](float v) {
        row->SetAnchoredPosition({row->anchoredPosition().x, v});
      },
      y, kSlideSeconds);
}

// Where the doll's face sparkles: the coins of a finished tool fly from there.
engine::Vec3 FacePosition(const GameManager &gm) {
  // The zero vector is the fallback when the model is no ModelScript or has no face particles, so
  // the caller still has a point to start the coins from.
  const auto *doll = dynamic_cast<const ModelScript *>(gm.modelScript.get());
  const engine::ParticleSystem *face = doll ? doll->faceParticles.get() : nullptr;
  return face ? face->transform()->position() : engine::Vec3{};
}

} // namespace

std::vector<int> GameTasksManager::DressUpIconTemplates(int levelNum) {
  if (levelNum == 1) return {};
  // Levels 3 to 5 use all three templates. Any other level except 1 leaves out template 1, the
  // middle one.
  if (levelNum >= 3 && levelNum <= 5) return {0, 1, 2};
  return {0, 2};
}

int GameTasksManager::MakeUpIconCount(int levelNum) {
  if (levelNum < 2) return 0;
  // Level 2 gives 2, level 4 gives 4, level 9 gives 5. The cap matches the length of
  // makeUpToolsList and makeUpToolWorking, which are indexed by icon position.
  return levelNum == 2 ? 2 : std::min(levelNum, 5);
}

void GameTasksManager::Awake() { instance = this; }

void GameTasksManager::OnEnable() {
  if (!GameManager::instance || IsSecondHalf(GameManager::gameStates)) return;
  // A row that is enabled again keeps the icons it has, with their looks and ticks.
  if (DressUpIconObjTrList.empty() && MakeUpIconObjTrList.empty()) CreateIcons();
  // Set only past the guard above, so OnDisable does nothing for a row that never subscribed.
  listening_ = true;
  if (isDressUpTasks) {
    GameManager::OnTaskUpdated.Add(this, &GameTasksManager::OnTaskUpdated);
    // Only the dress-up row brings itself in. The makeup row is moved in by the dress-up row,
    // through followingRow.
    if (!DressUpIconObjTrList.empty()) MoveIn();
    return;
  }
  GameManager::OnMakeUpToolComplete.Add(this, &GameTasksManager::OnMakeUpToolComplete);
  GameManager::OnMakeUpPageShown.Add(this, &GameTasksManager::OnMakeUpPageShown);
}

void GameTasksManager::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  GameManager::OnTaskUpdated.Remove(this, &GameTasksManager::OnTaskUpdated);
  GameManager::OnMakeUpToolComplete.Remove(this, &GameTasksManager::OnMakeUpToolComplete);
  GameManager::OnMakeUpPageShown.Remove(this, &GameTasksManager::OnMakeUpPageShown);
}

void GameTasksManager::CreateIcons() {
  const int levelNum = GameManager::levelNum;
  std::vector<int> templates;
  if (isDressUpTasks) {
    templates = DressUpIconTemplates(levelNum);
    numOfItemsToSpawn = static_cast<int>(templates.size());
  } else {
    for (int i = 0; i < MakeUpIconCount(levelNum); ++i) templates.push_back(i);
  }
  const auto &originals = isDressUpTasks ? dressUpIconTemplates : makeUpIconTemplates;
  auto &icons = isDressUpTasks ? DressUpIconObjTrList : MakeUpIconObjTrList;
  // Centres the row on x = 0: at a spacing of 96, three icons stand at -96, 0 and 96, two at -48
  // and 48.
  const float first = -0.5f * iconSpacing * static_cast<float>(templates.size() - 1);
  for (int index : templates) {
    const engine::GameObject *original = static_cast<size_t>(index) < originals.size()
                                             ? originals[static_cast<size_t>(index)].get()
                                             : nullptr;
    if (!original) {
      engine::Log::Error("[GameTasksManager] no icon template " + std::to_string(index));
      icons.emplace_back(nullptr); // keeps each icon at its tool's position
      continue;
    }
    engine::GameObject *icon = engine::Instantiate(*original, transform());
    // The icon is not in the list yet, so icons.size() is its own index.
    if (auto *place = icon->GetComponent<engine::ui::RectTransform>())
      place->SetAnchoredPosition({first + iconSpacing * static_cast<float>(icons.size()), 0});
    auto *image = icon->GetComponent<engine::ui::Image>();
    if (image) SetLook(*image, false);
    if (engine::Transform *tick = icon->transform()->GetChild(1))
      tick->gameObject()->SetActive(false);
    icons.emplace_back(image);
  }
}

void GameTasksManager::SetLook(engine::ui::Image &icon, bool green) const {
  // With no sprite wired for the wanted look, the icon keeps the one it has.
  if (const engine::SpritePtr &look = green ? greenSprite : graySprite) icon.sprite = look;
}

void GameTasksManager::MoveIn() {
  if (auto *row = gameObject()->GetComponent<engine::ui::RectTransform>())
    SlideTo(row, shownY).SetEase(engine::Ease::OutBack);
}

void GameTasksManager::MoveOut(float outDelay, std::function<void()> onComplete) {
  auto *row = gameObject()->GetComponent<engine::ui::RectTransform>();
  // Nothing can slide without a RectTransform, but the caller's next step must still run, so it
  // runs at once and without the delay.
  if (!row) {
    if (onComplete) onComplete();
    return;
  }
  engine::Tween out = SlideTo(row, kHiddenY).SetDelay(outDelay).SetEase(engine::Ease::InBack);
  if (onComplete) out.OnComplete(std::move(onComplete));
}

void GameTasksManager::OnTaskUpdated() {
  if (isCompleted) {
    engine::Log::Message("Already Completed");
    return;
  }
  const int count = static_cast<int>(DressUpIconObjTrList.size());
  // currentTasks starts at 1. With 3 icons the first event turns icon 0 green, the second icons 0
  // and 1, and the third finds 3 < 3 false, turns all green and completes the row.
  if (currentTasks < numOfItemsToSpawn) {
    for (int i = 0; i < count; ++i)
      if (engine::ui::Image *icon = DressUpIconObjTrList[static_cast<size_t>(i)].get())
        SetLook(*icon, i < currentTasks);
    ++currentTasks;
    return;
  }
  for (const auto &icon : DressUpIconObjTrList)
    if (icon) SetLook(*icon, true);
  isCompleted = true;
  engine::Log::Message("Completed");
  // The callback runs about 1.5 seconds later, after delay and slide, so it holds a Ref and checks
  // that the row still exists.
  engine::Ref<GameTasksManager> self = this;
  MoveOut(0.5f, [self] {
    GameTasksManager *row = self.get();
    if (!row) return;
    if (engine::Transform *parent = row->transform()->parent())
      parent->gameObject()->SetActive(false);
    if (GameTasksManager *next = row->followingRow.get()) next->MoveIn();
  });
}

void GameTasksManager::OnMakeUpPageShown(int page) {
  // A page without an icon makes no icon current: all go back to normal size and grey.
  const bool valid = page >= 0 && static_cast<size_t>(page) < MakeUpIconObjTrList.size();
  for (size_t i = 0; i < MakeUpIconObjTrList.size(); ++i) {
    engine::ui::Image *icon = MakeUpIconObjTrList[i].get();
    if (!icon) continue;
    const bool current = valid && i == static_cast<size_t>(page);
    engine::tween::Scale(icon->transform(), current ? kCurrentToolScale : 1.0f, kIconSeconds);
    // A finished tool stays grey even while its page is in view; the tick marks it instead.
    SetLook(*icon, current && !makeUpToolWorking[i]);
  }
}

void GameTasksManager::OnMakeUpToolComplete(BookItemType tool) {
  if (isMakeUpCompleted) {
    engine::Log::Message("MakeUp Completed");
    return;
  }
  for (size_t i = 0; i < makeUpToolsList.size(); ++i) {
    // Passing over tools already done is what keeps a repeated event from paying twice.
    if (makeUpToolsList[i] != tool || makeUpToolWorking[i]) continue;
    makeUpToolWorking[i] = true;
    ++numOfMakeUpToolCompleted;
    engine::ui::Image *icon =
        i < MakeUpIconObjTrList.size() ? MakeUpIconObjTrList[i].get() : nullptr;
    // A tool without an icon on this level counts as done but gets no coins and no tick.
    if (!icon) continue;
    if (GameManager *gm = GameManager::instance.get())
      gm->UpdateCoin(kToolCoins, FacePosition(*gm));
    if (engine::Transform *tick = icon->transform()->GetChild(1))
      tick->gameObject()->SetActive(true);
    SetLook(*icon, false);
  }
}

} // namespace game
