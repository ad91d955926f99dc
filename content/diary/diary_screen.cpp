// Index: the stories (stories.json) · a story card · the spread and the way on · AddGameplayDiary
#include "content/diary/diary_screen.h"

#include "content/common/ui_kit.h"
#include "content/dolls/content_json.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/diary/diary_controller.h"
#include "game/diary/story_container.h"

#include <string>
#include <vector>

namespace content::diary {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using game::MemoryDiary::DiaryController;
using game::MemoryDiary::StoryContainer;
namespace ui = engine::ui;

constexpr kit::ArtFolder Art{"diary"};
constexpr Color kInk = Color::FromBytes(107, 74, 90);
constexpr Color kRose = Color::FromBytes(242, 123, 160);
constexpr Color kCream = Color::FromBytes(255, 247, 239);

// --- The stories

std::vector<std::vector<std::string>> ReadStories() {
  std::vector<std::vector<std::string>> stories;
  const auto json = dolls::ReadContentObject("diary/stories.json", "Diary");
  if (!json || !json->contains("stories")) return stories;
  for (const auto &lines : (*json)["stories"])
    stories.push_back(lines.get<std::vector<std::string>>());
  return stories;
}

// --- A story card

StoryContainer *AddStoryCard(Transform *parent, int storyNum, std::vector<std::string> lines) {
  const std::string n = std::to_string(storyNum);
  GameObject *card = ui::CreateUiObject("StoryCard_" + n, parent, kit::kStretch);
  // Clear, but it takes the taps on the card.
  auto *hit = card->AddComponent<ui::Image>();
  hit->SetColor(Color::Clear());
  hit->raycastTarget = true;
  auto *story = card->AddComponent<StoryContainer>();
  story->storyNum = storyNum;
  Transform *tr = card->transform();

  story->tagText = kit::AddText(
      "Tag", tr, {.anchoredPosition = {-170, 370}, .sizeDelta = {100, 60}}, "", 40, kRose, true);
  story->dayText = kit::AddText("Day", tr, {.anchoredPosition = {40, 370}, .sizeDelta = {260, 60}},
                                "", 40, kInk, true);
  ui::Image *frame = kit::AddImage(("DiarySnapshot_" + n).c_str(), tr,
                                   {.anchoredPosition = {0, 120}, .sizeDelta = {420, 420}},
                                   Art("story_frame", 400, 400));
  story->storyImgContainer = frame;
  story->silhoutteObj =
      kit::AddImage("Silhouette", frame->transform(), kit::kStretch, Art("silhouette", 400, 400))
          ->gameObject();
  story->levelCompletedTag =
      kit::AddImage("Tick", frame->transform(),
                    {.anchoredPosition = {190, 190}, .sizeDelta = {90, 90}}, Art("tick", 100, 100))
          ->gameObject();
  ui::Image *marker =
      kit::AddImage("NewStory", tr, {.anchoredPosition = {0, -120}, .sizeDelta = {160, 70}},
                    Art("new_marker", 160, 70));
  kit::AddText("Label", marker->transform(), {.sizeDelta = {150, 60}}, "NEW", 34, kCream, true);
  story->IsNewLevelToPlayTr = marker->gameObject();
  story->textPlaceHolderLinesTr =
      kit::AddImage("PlaceholderLines", tr,
                    {.anchoredPosition = {0, -260}, .sizeDelta = {400, 200}},
                    Art("placeholder_lines", 400, 200))
          ->gameObject();
  story->storyTextContainer =
      kit::AddText("StoryText", tr, {.anchoredPosition = {0, -260}, .sizeDelta = {430, 300}}, "",
                   36, kInk, false);

  for (size_t m = 0; m < lines.size(); ++m)
    story->storyAudioData.push_back(
        engine::AudioClip::Find("diary/story_" + n + "_" + std::to_string(m + 1)));
  story->storyTextData = std::move(lines);
  card->SetActive(false);
  return story;
}

// --- The spread and the way on

Transform *AddPage(const char *name, Transform *parent, float x) {
  return ui::CreateUiObject(name, parent, {.anchoredPosition = {x, 0}, .sizeDelta = {488, 852}})
      ->transform();
}

GameObject *AddWayOn(DiaryController &diary, Transform *canvas) {
  GameObject *buttons = ui::CreateUiObject("DiaryButtons", canvas, kit::kStretch);
  // Clear of the bottom banner advert (168 px).
  ui::Image *next = kit::AddImage("NextButton", buttons->transform(),
                                  {.anchorMin = {0.5f, 0},
                                   .anchorMax = {0.5f, 0},
                                   .anchoredPosition = {0, 340},
                                   .sizeDelta = {420, 150}},
                                  Art("next_button", 420, 150), true);
  kit::AddText("Label", next->transform(), {.anchoredPosition = {-30, 4}, .sizeDelta = {300, 100}},
               "Next", 60, kCream, true);
  auto *button = next->gameObject()->AddComponent<ui::Button>();
  button->targetGraphic = next;
  button->onClick.AddListener(&diary, &DiaryController::NextButton);
  return buttons;
}

} // namespace

void AddGameplayDiary() {
  GameObject *canvas = ui::CreateCanvas("DiaryCanvas", {.sortingOrder = 8});
  auto *diary = canvas->AddComponent<DiaryController>();
  GameObject *book = ui::CreateUiObject("Diary", canvas->transform(),
                                        {.anchoredPosition = {0, 120}, .sizeDelta = {1040, 900}});
  kit::AddImage("Spread", book->transform(), kit::kStretch, Art("diary_spread", 1040, 900));
  diary->diaryTransform = book;
  diary->leftPage = AddPage("LeftPage", book->transform(), -258);
  diary->rightPage = AddPage("RightPage", book->transform(), 258);
  GameObject *shelf = ui::CreateUiObject("StoryCards", book->transform(), kit::kStretch);
  std::vector<std::vector<std::string>> stories = ReadStories();
  for (size_t i = 0; i < stories.size(); ++i)
    diary->storyCards.emplace_back(
        AddStoryCard(shelf->transform(), static_cast<int>(i + 1), std::move(stories[i])));
  diary->BottomUiBtns = AddWayOn(*diary, canvas->transform());
}

} // namespace content::diary
