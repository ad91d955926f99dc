// The selection screen driven by the finger: the swipe threshold, the whole way from a tap to
// the finished selection with its coins and analytics, a second tap, and placing the doll into
// the book by selection and directly.
#include "selection_fixture.h"

namespace {

using namespace selectiontest;

// ---- the down-swipe ---------------------------------------------------------------------------

struct SwipeCase {
  const char *name;
  engine::Vec2 move; // from the press point, play-area pixels (y down)
  bool peels;
  friend void PrintTo(const SwipeCase &c, std::ostream *os) { *os << c.name; }
};

class DownSwipe : public SelectionTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(DownSwipe, PeelsOnlyBeyondTheThresholdAndDownwards) {
  const SwipeCase &c = GetParam();
  Open(0);
  ChooseAndCentre("Doll_golden");
  game::Model_Ui_Script *card = Card("Doll_golden");
  ASSERT_NE(card, nullptr);
  const engine::Vec2 from{540, 700};
  PressAndMove(from, {from.x + c.move.x, from.y + c.move.y});
  const bool peeling =
      card->stickerAnim->IsInState("Pull") || card->stickerAnim->IsTriggerSet("Pull_Sticker");
  EXPECT_EQ(peeling, c.peels);
  Release(from);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, DownSwipe,
    ::testing::Values(SwipeCase{"ExactlyTheThreshold", {0, 100}, false},
                      SwipeCase{"JustBeyond", {0, 100.5f}, true},
                      SwipeCase{"DiagonalBeyond", {71, 71}, true}, // 100.4 px, and lower
                      SwipeCase{"Upwards", {0, -300}, false},
                      SwipeCase{"Sideways", {300, 0}, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DownSwipe, NothingPeelsBeforeADollIsChosen) {
  Open(0);
  Wait(1);
  PressAndMove({540, 500}, {540, 900});
  for (const auto &card : SelectionManager::Instance()->spawnedCards)
    EXPECT_FALSE(card->stickerAnim->IsTriggerSet("Pull_Sticker"));
  Release({540, 900});
}

TEST_F(DownSwipe, PeelsOncePerSelectionEvenWhenSwipedDuringTheFade) {
  Open(0);
  ChooseAndCentre("Doll_golden"); // the figure has only begun its 2 s fade
  PressAndMove({540, 600}, {540, 800});
  Release({540, 800});
  Wait(2.5f); // the fade ends: the swipe must stay unwatched
  PressAndMove({540, 600}, {540, 800});
  Release({540, 800});
  Wait(3);
  std::vector<std::string> taps;
  for (const auto &record : Records("haptic")) taps.push_back(record["pattern"]);
  EXPECT_EQ(taps, std::vector<std::string>{"Heavy"}) << "one peel: one haptic, one peel sound";
  EXPECT_FALSE(SelectionManager::Instance()->checkSwipe);
}

// ---- from the tap to the finished selection ---------------------------------------------------

struct FlowCase {
  int state;
  const char *doll;
  int index;
  bool boy;
  const char *design;     // the choice's design event
  const char *levelParam; // "Lvl_" n
  const char *chosenStep; // "Girl_" or "Boy_" + index
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const FlowCase &c, std::ostream *os) {
    *os << "state " << c.state << " " << c.doll;
  }
};

class SelectionFlow : public SelectionTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(SelectionFlow, TapSwipeSpeechThenTheBookIsAskedForAndOneHundredCoinsArrive) {
  const FlowCase &c = GetParam();
  SelectionManager &screen = Open(c.state);
  int finished = 0;
  std::vector<int> coins, selected;
  SelectionManager::onModelSelectionFinished.Add(nullptr, [&] { ++finished; });
  SelectionManager::onModelSelected.Add(nullptr, [&](int i) { selected.push_back(i); });
  GameManager::coinTextUpdate.Add(nullptr, [&](int amount) { coins.push_back(amount); });

  ChooseAndCentre(c.doll);
  EXPECT_EQ(selected, std::vector<int>{c.index});
  EXPECT_EQ(GamePrefs::Get(c.boy ? PrefKeys::BoyID : PrefKeys::GirlID), c.index);
  EXPECT_TRUE(SelectionManager::isSelectionDone);
  EXPECT_FALSE(screen.handIndicator->gameObject()->activeSelf());
  EXPECT_TRUE(engine::GameObject::Find("SwipeHint")) << "the swipe hint shows once she is centred";
  for (const auto &card : screen.spawnedCards) {
    if (card->modelData->dollId != c.doll) {
      EXPECT_FALSE(card->gameObject()->activeSelf()) << "the other cards have flown away";
    }
  }

  // A tap on where another card stood changes nothing.
  Tap({100, 940});
  EXPECT_EQ(selected.size(), 1u);

  Wait(1); // the figure has faded in
  PressAndMove({540, 600}, {540, 800});
  Release({540, 800});
  EXPECT_FALSE(engine::GameObject::Find("SwipeHint"));
  Wait(3.6f); // the peel runs to its end
  if (!c.boy) {
    EXPECT_EQ(finished, 0) << "the girl speaks first";
    ASSERT_TRUE(screen.modelCloudPopUp->activeSelf());
    Tap(ScreenOf({0, 0, 0}) + engine::Vec2{0, 640}); // "Let's go!"
  }
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(screen.modelCloudPopUp->activeSelf());
  EXPECT_TRUE(screen.coinBarTr->gameObject()->activeSelf());
  Wait(2.2f); // the coin bar grows for 1 s, the award lands 1 s later
  EXPECT_EQ(coins, std::vector<int>{100});

  std::vector<std::string> design;
  for (const auto &record : Records("design")) design.push_back(record["name"]);
  EXPECT_EQ(design, std::vector<std::string>{c.design});
  std::vector<nlohmann::json> events;
  for (const auto &record : Records("event")) events.push_back(record["json"]);
  const auto path = [&](const char *step) {
    return nlohmann::json{{"Levels", {{c.levelParam, {{"ModelSelection", step}}}}}};
  };
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[0], path("Start"));
  EXPECT_EQ(events[1], path(c.chosenStep));
  EXPECT_EQ(events[2], path("Complete"));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SelectionFlow,
    ::testing::Values(FlowCase{0, "Doll_golden", 1, false, "Lv1:GirlSelected1", "Lvl_1", "Girl_1"},
                      FlowCase{3, "Doll_black", 0, true, "Lv3:BoySelected0", "Lvl_3", "Boy_0"}),
    [](const auto &info) { return "State" + std::to_string(info.param.state); });

// ---- the card shows the doll the player gets --------------------------------------------------

class CardLook : public SelectionTest, public ::testing::WithParamInterface<int> {};

// Every picture of a doll lives in her own folder ("dolls/Doll_black/body"): the card's print,
// the peeled figure, her sticker edge and her eyelids must come from the folder of the doll
// template that the card's index spawns into the book.
TEST_P(CardLook, EveryCardPrintsTheDollItsIndexSpawns) {
  Open(GetParam());
  GameManager &gm = *GameManager::instance;
  const game::CharacterModel &group = GetParam() == 0 ? gm.femaleCharacter : gm.maleCharacter;
  const auto &cards = SelectionManager::Instance()->spawnedCards;
  ASSERT_EQ(cards.size(), 3u);
  for (const auto &card : cards) {
    SCOPED_TRACE(card->modelData->dollId);
    const auto index = static_cast<size_t>(card->modelIndex());
    ASSERT_LT(index, group.modelTemplates.size());
    const engine::GameObject &doll = *group.modelTemplates[index];
    const auto *body =
        doll.transform()->Find("body")->gameObject()->GetComponent<engine::SpriteRenderer>();
    const std::string folder = "dolls/" + doll.name() + "/";
    ASSERT_EQ(body->sprite->name, folder + "body") << "the template draws from its own folder";
    for (const auto *shown : {card->printSpr.get(), card->fullModelSpr.get()})
      EXPECT_EQ(shown->sprite->name, folder + "full");
    EXPECT_EQ(card->stickerSpr->sprite->name, folder + "sticker");
    EXPECT_EQ(card->eyelidSpr->sprite->name, folder + "eyelid");
  }
}

INSTANTIATE_TEST_SUITE_P(GirlsAndBoys, CardLook, ::testing::Values(0, 3),
                         [](const auto &info) { return info.param == 0 ? "Girls" : "Boys"; });

// ---- placing the doll into the book -----------------------------------------------------------

class TestDoll : public engine::Behaviour<TestDoll, game::DollLink> {
public:
  void OnMakeupStarted() override {}
};

class Placement : public SelectionTest {
protected:
  // Stand-in doll templates in place of the scene's own, one per index, and an empty book.
  engine::GameObject *BookWithDolls(game::CharacterModel &group) {
    group.modelTemplates.clear();
    for (int i = 0; i < 3; ++i) {
      engine::GameObject *doll = engine::GameObject::Create("Doll" + std::to_string(i));
      doll->AddComponent<TestDoll>();
      doll->transform()->SetLocalPosition({0, -1, 0});
      doll->SetActive(false);
      group.modelTemplates.emplace_back(doll);
    }
    return engine::GameObject::Create("Book");
  }
};

TEST_F(Placement, ThePeeledFigureFliesIntoTheBookAndTheScreenGoes) {
  Open(0);
  ChooseAndCentre("Doll_white");
  Wait(1);
  PressAndMove({540, 600}, {540, 800});
  Release({540, 800});
  Wait(3.6f);
  SelectionManager::Instance()->ModelDialogueEnds();
  GameManager &gm = *GameManager::instance;
  engine::GameObject *book = BookWithDolls(gm.femaleCharacter);
  const engine::Ref<engine::GameObject> figure = gm.currentModelObj;
  ASSERT_TRUE(figure);
  GameManager::OnDressUpStarted.Raise(book);
  ASSERT_TRUE(gm.modelScript);
  engine::GameObject *doll = gm.modelScript->gameObject();
  EXPECT_EQ(doll->transform()->parent(), book->transform());
  EXPECT_EQ(doll->name(), "Doll2") << "the saved girl's template";
  EXPECT_FALSE(doll->activeSelf()) << "hidden until the figure arrives";
  Wait(0.6f);
  EXPECT_TRUE(doll->activeSelf());
  EXPECT_FALSE(figure) << "the peeled figure is gone";
  EXPECT_FALSE(engine::GameObject::Find("SelectionScreen"));
  log.Clear();
  EXPECT_EQ(SelectionManager::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("Is Instance Null"));
}

TEST_F(Placement, ASecondRunThroughOpensLevelOneWithoutTheCardsOrTheirCaption) {
  Open(0, 1);
  EXPECT_FALSE(engine::GameObject::Find("Card_Doll_white")) << "the cards opened again";
  EXPECT_FALSE(engine::GameObject::Find("PickDollCaption")) << "no cards to tap";
}

TEST_F(Placement, LaterLevelsPutTheSavedDollStraightIntoTheBook) {
  GamePrefs::Set(PrefKeys::GirlID, 1);
  Open(4);
  EXPECT_FALSE(engine::GameObject::Find("PickDollCaption")) << "no cards on this level";
  GameManager &gm = *GameManager::instance;
  engine::GameObject *book = BookWithDolls(gm.femaleCharacter);
  GameManager::OnDressUpStarted.Raise(book);
  ASSERT_TRUE(gm.modelScript);
  EXPECT_EQ(gm.modelScript->gameObject()->name(), "Doll1");
  EXPECT_TRUE(gm.modelScript->gameObject()->activeSelf());
  EXPECT_TRUE(gm.TopUi->activeSelf()) << "the coin bar shows with the doll";
  std::vector<std::string> design;
  for (const auto &record : Records("design")) design.push_back(record["name"]);
  EXPECT_EQ(design, std::vector<std::string>{"Lv4:DressUp:Start"});
  GameManager::OnDressUpStarted.Raise(book);
  EXPECT_EQ(book->transform()->childCount(), 1) << "placed once: it stopped listening";
}

TEST_F(Placement, ASecondRunThroughTheStoryShowsNoCardsOnLevelOne) {
  Open(0, 1);
  EXPECT_FALSE(engine::GameObject::Find("PickDollCaption")) << "it would stay over the diary";
}

} // namespace
