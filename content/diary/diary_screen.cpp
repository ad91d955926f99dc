// Index: the stories (stories.json) · a story card · a leaf · the book (boards, leaves, cover,
// buckle) · the buttons · AddGameplayDiary · AddMenuDiary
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
#include "game/book/page_number.h"
#include "game/diary/diary_controller.h"
#include "game/diary/pages.h"
#include "game/diary/rotate_book_page.h"
#include "game/diary/story_container.h"

#include <string>
#include <utility>
#include <vector>

namespace content::diary {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using game::MemoryDiary::DiaryController;
using game::MemoryDiary::Pages;
using game::MemoryDiary::StoryContainer;
namespace ui = engine::ui;

// The sizes passed to Art are raster sizes and may differ from the rect: the tick is rasterised at
// 100 x 100 and shown at 90 x 90.
constexpr kit::ArtFolder Art{"diary"};
constexpr Color kInk = Color::FromBytes(107, 74, 90);
constexpr Color kRose = Color::FromBytes(242, 123, 160);
constexpr Color kCream = Color::FromBytes(255, 247, 239);

constexpr Vec2 kBookSize{1040, 900};
// Two leaves side by side take 976 of the book's 1040 units, which leaves 32 of board showing at
// either side and 24 above and below.
constexpr Vec2 kLeafSize{488, 852};

// --- The stories

struct Story {
  std::vector<std::string> lines;
  std::string picture; // an episode card's art; empty: none
};

// An unreadable file, or one without "stories", gives an empty list: the book is then built
// without leaves and storyCount is 0.
std::vector<Story> ReadStories() {
  std::vector<Story> stories;
  const auto json = dolls::ReadContentObject("diary/stories.json", "Diary");
  if (!json || !json->contains("stories")) return stories;
  const auto pictures = json->value("pictures", std::vector<std::string>{});
  const auto &written = (*json)["stories"];
  // Stories and pictures are paired by position and the picture list may be shorter: with 3
  // pictures, the fourth story gets an empty name.
  for (size_t n = 0; n < written.size(); ++n)
    stories.push_back({.lines = written[n].get<std::vector<std::string>>(),
                       .picture = n < pictures.size() ? pictures[n] : std::string()});
  return stories;
}

// --- A story card

void AddStoryCard(Transform *face, int storyNum, Story written) {
  // The number counts from 1 and goes into object names and audio addresses: story 3 makes
  // StoryCard_3 and DiarySnapshot_3.
  const std::string n = std::to_string(storyNum);
  GameObject *card = ui::CreateUiObject("StoryCard_" + n, face, kit::kStretch);
  // Clear, but it takes the taps on the card.
  auto *hit = card->AddComponent<ui::Image>();
  hit->SetColor(Color::Clear());
  hit->raycastTarget = true;
  auto *story = card->AddComponent<StoryContainer>();
  story->storyNum = storyNum;
  Transform *tr = card->transform();

  // Tag, day and story text start out empty. The written lines go into storyTextData at the end,
  // not into the label.
  story->tagText = kit::AddText(
      "Tag", tr, {.anchoredPosition = {-170, 370}, .sizeDelta = {100, 60}}, "", 40, kRose, true);
  story->dayText = kit::AddText("Day", tr, {.anchoredPosition = {40, 370}, .sizeDelta = {260, 60}},
                                "", 40, kInk, true);
  ui::Image *frame = kit::AddImage(("DiarySnapshot_" + n).c_str(), tr,
                                   {.anchoredPosition = {0, 120}, .sizeDelta = {420, 420}},
                                   Art("story_frame", 400, 400));
  story->storyImgContainer = frame;
  // Without a picture, storyPicture keeps its default and the library isn't asked for the bare
  // folder.
  if (!written.picture.empty())
    story->storyPicture = kit::ArtFolder{"episodes"}(written.picture, 400, 400);
  story->silhoutteObj =
      kit::AddImage("Silhouette", frame->transform(), kit::kStretch, Art("silhouette", 400, 400))
          ->gameObject();
  // Silhouette and tick are children of the frame, so they follow it when it moves. The tick's
  // centre is 20 units inside the frame's corner, so half its 90 units reach 25 past the edge (190
  // + 45 against 210).
  story->levelCompletedTag =
      kit::AddImage("Tick", frame->transform(),
                    {.anchoredPosition = {190, 190}, .sizeDelta = {90, 90}}, Art("tick", 100, 100))
          ->gameObject();
  ui::Image *marker =
      kit::AddImage("NewStory", tr, {.anchoredPosition = {0, -120}, .sizeDelta = {160, 70}},
                    Art("new_marker", 160, 70));
  kit::AddText("Label", marker->transform(), {.sizeDelta = {150, 60}}, "NEW", 34, kCream, true);
  story->IsNewLevelToPlayTr = marker->gameObject();
  // Has the same centre as the story text below, so the two occupy the same place on the card.
  story->textPlaceHolderLinesTr =
      kit::AddImage("PlaceholderLines", tr,
                    {.anchoredPosition = {0, -260}, .sizeDelta = {400, 200}},
                    Art("placeholder_lines", 400, 200))
          ->gameObject();
  story->storyTextContainer =
      kit::AddText("StoryText", tr, {.anchoredPosition = {0, -260}, .sizeDelta = {430, 300}}, "",
                   36, kInk, false);

  // One entry is pushed per written line, whatever the lookup returns, so a clip has the same
  // index as its line. Clip names count from 1: the first line of story 2 is diary/story_2_1.
  for (size_t m = 0; m < written.lines.size(); ++m)
    story->storyAudioData.push_back(
        engine::AudioClip::Find("diary/story_" + n + "_" + std::to_string(m + 1)));
  // Moved last, because the loop above still counts the lines.
  story->storyTextData = std::move(written.lines);
}

// --- A leaf

// A leaf turns about the spine: its pivot is its inner edge. Page number p + 1 at position p
// carries the card of story p + 1, which reads on either half of the spread.
GameObject *AddLeafTemplate(int position, Story story) {
  // Made as a template rather than a scene object; AddBook keeps it in allPages. The RectTransform
  // is added by hand here and needs its size, since the face and the paper stretch to fill it.
  GameObject *leaf = GameObject::CreateTemplate("DiaryPage_" + std::to_string(position + 1));
  leaf->AddComponent<ui::RectTransform>()->Apply({.pivot = {0, 0.5f}, .sizeDelta = kLeafSize});
  leaf->AddComponent<game::Book::PageNumber>()->number = position + 1;
  auto *sides = leaf->AddComponent<game::MemoryDiary::RotateBookPage>();
  // Paper and card hang under one face, so a change to the face's transform applies to both.
  GameObject *face = ui::CreateUiObject("Face", leaf->transform(), kit::kStretch);
  sides->PageImg = kit::AddImage(
      "Paper", face->transform(), kit::kStretch,
      Art("page_paper", static_cast<int>(kLeafSize.x), static_cast<int>(kLeafSize.y)));
  sides->face = face->transform();
  AddStoryCard(face->transform(), position + 1, std::move(story));
  return leaf;
}

// --- The book

struct Book {
  // Both point at objects that belong to the scene. The struct only carries them from AddBook to
  // the builders of the cover, the buckle and the arrows.
  GameObject *root;
  Pages *pages;
};

// Builds what both diaries share and wires it into Pages and the given controller. The children
// are made from back to front: boards, left paper, leaf container, spring strip. The gameplay
// diary then adds its cover and buckle on top.
Book AddBook(Transform *parent, DiaryController &diary, bool closedFirst, Vec2 position) {
  GameObject *book =
      ui::CreateUiObject("Diary", parent, {.anchoredPosition = position, .sizeDelta = kBookSize});
  kit::AddImage("Boards", book->transform(), kit::kStretch,
                Art("diary_board", static_cast<int>(kBookSize.x), static_cast<int>(kBookSize.y)));
  auto *pages = book->AddComponent<Pages>();
  // True for the end-of-level diary, which has a cover and a buckle to open; false for the menu's,
  // which has neither.
  pages->IsStartUpBook_ClosedFirst = closedFirst;
  // The paper under the left half once the diary is open.
  pages->leftBasePage =
      kit::AddImage("LeftBasePage", book->transform(), {.pivot = {1, 0.5f}, .sizeDelta = kLeafSize},
                    Art("page_paper", static_cast<int>(kLeafSize.x), static_cast<int>(kLeafSize.y)))
          ->transform();
  // With a width of zero, the container's left edge, centre and right edge all lie on the spine,
  // so a leaf lands there whichever of them it is anchored to.
  pages->pageContainer =
      ui::CreateUiObject("PageContainer", book->transform(), {.sizeDelta = {0, kLeafSize.y}})
          ->transform();
  pages->backStrip = kit::AddImage("SpringStrip", book->transform(), {.sizeDelta = {24, 852}},
                                   Art("spring_strip", 24, 852))
                         ->gameObject();
  std::vector<Story> stories = ReadStories();
  for (size_t p = 0; p < stories.size(); ++p)
    pages->allPages.emplace_back(AddLeafTemplate(static_cast<int>(p), std::move(stories[p])));
  // Moving the stories out of the vector does not shrink it, so this still equals the number of
  // leaves made.
  diary.storyCount = stories.size();
  // The controller gets the book's root, so moving that takes boards, leaves, cover and buckle
  // along.
  diary.diaryTransform = book;
  return {book, pages};
}

// The cover over the right half of the closed diary; child 0 is its outside. The diary moves it
// onto the right leaf, whose inner edge its rect is anchored to.
void AddTitleCover(Pages &pages, Transform *book) {
  // Anchor and pivot are both the middle of the left edge, so the cover's inner edge sits on its
  // parent's left edge. Under the book that is the edge of the boards; under a leaf it is the
  // spine. At 500 x 870 the cover then reaches 12 units past the leaf's outer edge and 9 past its
  // top and bottom.
  GameObject *cover = ui::CreateUiObject("TitleCover", book,
                                         {.anchorMin = {0, 0.5f},
                                          .anchorMax = {0, 0.5f},
                                          .pivot = {0, 0.5f},
                                          .sizeDelta = {500, 870}});
  // Created before anything else under the cover, because it has to be child 0. The title hangs
  // from it and so moves, turns and hides with it.
  ui::Image *outside = kit::AddImage("CoverOutside", cover->transform(), kit::kStretch,
                                     Art("title_cover", 500, 870));
  kit::AddText("Title", outside->transform(),
               {.anchoredPosition = {0, 200}, .sizeDelta = {420, 200}}, "My Memory\nDiary", 60,
               kCream, true);
  pages.BookTitleObj = cover;
}

// The strap over the cover's outer edge; it swings open about that edge.
void AddBuckle(Pages &pages, DiaryController &diary, Transform *book) {
  // Anchored to the right edge of the boards and pushed out by 30, so 30 of its 140 units stick
  // out and 110 lie over the cover side.
  GameObject *buckle = ui::CreateUiObject("Buckle", book,
                                          {.anchorMin = {1, 0.5f},
                                           .anchorMax = {1, 0.5f},
                                           .pivot = {1, 0.5f},
                                           .anchoredPosition = {30, 0},
                                           .sizeDelta = {140, 180}});
  kit::AddImage("Strap", buckle->transform(), kit::kStretch, Art("buckle", 140, 180));
  // Pages gets the transform and the controller the object; both refer to the same buckle, so
  // replacing it means setting both.
  pages.bookBuckleAnimator = buckle->transform();
  diary.buckleId = buckle;
}

// --- The buttons

template <class Target>
ui::Image *AddButton(const char *name, Transform *parent, const ui::RectDef &rect,
                     engine::SpritePtr art, Target &target, void (Target::*press)()) {
  // The last argument matters: AddImage lets presses through by default, and a button on such an
  // image would not receive them.
  ui::Image *image = kit::AddImage(name, parent, rect, std::move(art), true);
  auto *button = image->gameObject()->AddComponent<ui::Button>();
  button->targetGraphic = image;
  // The listener is bound to this target object, so the target has to live as long as the button.
  // The targets used here sit on the same canvas as their buttons.
  button->onClick.AddListener(&target, press);
  return image;
}

// The position is that of the rect's centre, measured from the middle of the parent's bottom edge.
// For the Next button, 340 up with a height of 150 puts its lower edge at 265.
constexpr ui::RectDef AtBottom(Vec2 position, Vec2 size) {
  return {.anchorMin = {0.5f, 0},
          .anchorMax = {0.5f, 0},
          .anchoredPosition = position,
          .sizeDelta = size};
}

// The way on, and the arrows that page through the stories once this one is written.
GameObject *AddWayOn(DiaryController &diary, Pages &pages, Transform *canvas) {
  // One parent for Next and both arrows. AddGameplayDiary stores it as BottomUiBtns, so the three
  // can be shown or hidden together.
  GameObject *buttons = ui::CreateUiObject("DiaryButtons", canvas, kit::kStretch);
  // Clear of the bottom banner advert (168 px).
  ui::Image *next = AddButton("NextButton", buttons->transform(), AtBottom({0, 340}, {420, 150}),
                              Art("next_button", 420, 150), diary, &DiaryController::NextButton);
  kit::AddText("Label", next->transform(), {.anchoredPosition = {-30, 4}, .sizeDelta = {300, 100}},
               "Next", 60, kCream, true);
  // The arrows call Pages directly and only turn leaves, while Next goes through the controller.
  AddButton("DiaryBackArrow", buttons->transform(), AtBottom({-440, 560}, {110, 110}),
            Art("arrow_back", 120, 120), pages, &Pages::RotateBack);
  AddButton("DiaryForwardArrow", buttons->transform(), AtBottom({440, 560}, {110, 110}),
            Art("arrow_forward", 120, 120), pages, &Pages::RotateForward);
  return buttons;
}

// Hangs from the canvas and not from DiaryButtons, so hiding that group leaves it alone; the
// controller holds it separately. Its right edge is at -290 and Next begins at -210, so the two
// don't overlap.
GameObject *AddDollHouseButton(DiaryController &diary, Transform *canvas) {
  ui::Image *button =
      AddButton("DollHouseButton", canvas, AtBottom({-380, 340}, {180, 180}),
                Art("dollhouse_button", 200, 200), diary, &DiaryController::MetaBtn);
  kit::AddImage("NoticeBadge", button->transform(),
                {.anchoredPosition = {64, 64}, .sizeDelta = {60, 60}}, Art("notice_badge", 64, 64));
  return button->gameObject();
}

} // namespace

// The book has to come first: the cover and the buckle are placed under its root, and the arrows
// need its Pages.
void AddGameplayDiary(int canvasOrder) {
  GameObject *canvas = ui::CreateCanvas("DiaryCanvas", {.sortingOrder = canvasOrder});
  auto *diary = canvas->AddComponent<DiaryController>();
  const Book book = AddBook(canvas->transform(), *diary, true, {0, 120});
  AddTitleCover(*book.pages, book.root->transform());
  AddBuckle(*book.pages, *diary, book.root->transform());
  diary->BottomUiBtns = AddWayOn(*diary, *book.pages, canvas->transform());
  diary->DollHouseMataBtn = AddDollHouseButton(*diary, canvas->transform());
}

// BottomUiBtns, DollHouseMataBtn, buckleId and BookTitleObj are not assigned on this path. Code
// that serves both diaries has to allow for that, for instance by testing isGameplayDiary.
GameObject *AddMenuDiary(Transform *parent, std::function<void()> playCurrentLevel) {
  // Holds the controller and has the size of the book, which sits at offset 0 inside it, so the
  // menu can move the whole diary by moving this one object.
  GameObject *place = ui::CreateUiObject("MenuDiary", parent, {.sizeDelta = kBookSize});
  auto *diary = place->AddComponent<DiaryController>();
  diary->isGameplayDiary = false;
  diary->playCurrentStory = std::move(playCurrentLevel);
  AddBook(place->transform(), *diary, false, {0, 0});
  return place;
}

} // namespace content::diary
