// The card order: reading the remote text, sorting the dolls by it, and what the screen offers
// when the order is unusable.
#include "game/state/selection_sequence.h"
#include "selection_fixture.h"

#include <optional>

namespace {

using game::DollsSequence;
using game::SelectionModelSequence;
using Ids = std::vector<std::string>;
using namespace selectiontest;

// The path from remote text to cards is checked in three stages: the text is parsed into an
// optional list of ids, the list picks and orders the doll data, and the gameplay scene places the
// resulting cards under its anchors. The first two stages call the functions directly, while the
// last sets the remote default and only then opens the scene. The remote values are process-wide,
// so the tests that change them reset them, either themselves or through their fixture. This
// constant is both the expected fallback order and, in the sorting tests, the source of each
// doll's index.
const Ids kDefault{"Doll_black", "Doll_golden", "Doll_white"};

// ---- reading the remote text ------------------------------------------------------------------

struct ParseCase {
  const char *name;
  std::string text;
  // std::nullopt means the text held no list at all, which is distinct from a list that is present
  // but empty.
  std::optional<Ids> ids;
  const char *logged; // a fragment of the warning, or nullptr for none
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const ParseCase &c, std::ostream *os) { *os << c.name; }
};

// Parsing needs no scene, so this avoids the cost of SelectionTest and captures the log itself.
class OrderParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(OrderParsing, ReadsBothFormsAndFallsBackToTheDefault) {
  const ParseCase &c = GetParam();
  engine::Log::SetEchoToStderr(false);
  // Must exist before the parse, or the warning would be missed. Turning off the echo above only
  // keeps stderr quiet.
  engine::LogCapture log;
  // The second argument is the label that appears in the warnings, as in "Failed to parse Female
  // DollsSequence".
  const DollsSequence sequence = SelectionModelSequence::ParseDollSequence(c.text, "Female");
  EXPECT_EQ(sequence.dollsSquence, c.ids);
  // A case without an expected warning requires complete silence, so any unrelated log line from
  // the parser fails it too.
  if (c.logged)
    EXPECT_TRUE(log.Contains(c.logged)) << "expected a warning with: " << c.logged;
  else
    EXPECT_TRUE(log.lines().empty());
}

// Only unreadable text gives the default here: "[]" and "{}" parse without a warning and yield an
// empty list and no list. Blanks are not treated as empty text; they reach the parser and fail
// there, so "" and "   " give different warnings. A list whose elements are numbers is rejected as
// a whole.
INSTANTIATE_TEST_SUITE_P(
    Texts, OrderParsing,
    ::testing::Values(
        ParseCase{"ObjectForm", R"({"dollsSquence":["Doll_white","Doll_black"]})",
                  Ids{"Doll_white", "Doll_black"}, nullptr},
        ParseCase{"BareArray", R"(["Doll_golden"])", Ids{"Doll_golden"}, nullptr},
        ParseCase{"LeadingWhiteSpaceBeforeArray", " \n\t [\"Doll_white\"]", Ids{"Doll_white"},
                  nullptr},
        ParseCase{"LeadingWhiteSpaceBeforeObject", "\r\n {\"dollsSquence\":[\"Doll_black\"]}",
                  Ids{"Doll_black"}, nullptr},
        ParseCase{"EmptyArray", "[]", Ids{}, nullptr},
        ParseCase{"NoIdList", "{}", std::nullopt, nullptr},
        ParseCase{"Empty", "", kDefault, "Female DollsSequence JSON is empty. Using default."},
        ParseCase{"Malformed", R"(["Doll_black", )", kDefault,
                  "Failed to parse Female DollsSequence. Using default."},
        ParseCase{"WhiteSpaceOnly", "   ", kDefault, "Failed to parse Female"},
        ParseCase{"ListOfNumbers", "[1, 2]", kDefault, "Failed to parse Female"},
        ParseCase{"ListNotAnArray", R"({"dollsSquence": "Doll_black"})", kDefault,
                  "Failed to parse Female"},
        ParseCase{"NotAnObject", "42", kDefault, "Failed to parse Female"}),
    [](const auto &info) { return std::string(info.param.name); });

// A plain TEST has no fixture to clean up, so it resets the remote values at both ends.
TEST(OrderDefaults, TheRegisteredDefaultIsTheObjectFormAndReadsBackAsTheDefaultOrder) {
  Remote::Reset();
  SelectionModelSequence::RegisterDefaults();
  // Compared as exact text, so a change of spacing or key spelling in the registered default shows
  // up here.
  EXPECT_EQ(SelectionModelSequence::FemaleDollsSequence.Value(),
            R"({"dollsSquence":["Doll_black","Doll_golden","Doll_white"]})");
  EXPECT_EQ(SelectionModelSequence::GetMaleDollsSequence().dollsSquence, kDefault);
  // The getter was already called once, so this also shows that it reads the current value each
  // time instead of keeping the first result. The bare array form is accepted here as well.
  SelectionModelSequence::MaleDollsSequence.SetDefault(R"(["Doll_white"])");
  EXPECT_EQ(SelectionModelSequence::GetMaleDollsSequence().dollsSquence, Ids{"Doll_white"});
  Remote::Reset();
}

// ---- sorting the dolls ------------------------------------------------------------------------

struct SortCase {
  const char *name;
  std::optional<Ids> order;
  // The ids expected back, in order.
  Ids offered;
  friend void PrintTo(const SortCase &c, std::ostream *os) { *os << c.name; }
};

class DollSorting : public ::testing::TestWithParam<SortCase> {};

TEST_P(DollSorting, OffersTheDollsTheOrderNames) {
  std::vector<game::ModelsDataPtr> dolls;
  for (int i = 0; i < 3; ++i) {
    auto doll = std::make_shared<game::ModelsDataSO>();
    // The index follows the position in kDefault: 0 for Doll_black, 1 for Doll_golden, 2 for
    // Doll_white.
    doll->modelIndex = i;
    doll->dollId = kDefault[static_cast<size_t>(i)];
    dolls.push_back(doll);
  }
  Ids offered;
  for (const auto &doll : game::SortModels(dolls, DollsSequence{GetParam().order}))
    offered.push_back(doll->dollId);
  EXPECT_EQ(offered, GetParam().offered);
}

// The result follows the order's entries, not the dolls: an id named twice yields its doll twice,
// a doll that is not named is left out, and an unknown id yields nothing. A missing list keeps the
// input as it was, whereas an empty one offers no dolls.
INSTANTIATE_TEST_SUITE_P(
    Orders, DollSorting,
    ::testing::Values(SortCase{"Reordered",
                               Ids{"Doll_white", "Doll_black", "Doll_golden"},
                               {"Doll_white", "Doll_black", "Doll_golden"}},
                      SortCase{"OneId", Ids{"Doll_golden"}, {"Doll_golden"}},
                      SortCase{"UnknownIdsDropped", Ids{"Doll_pink", "Doll_white"}, {"Doll_white"}},
                      SortCase{"DuplicateOfferedTwice",
                               Ids{"Doll_golden", "Doll_golden"},
                               {"Doll_golden", "Doll_golden"}},
                      SortCase{"NoIdListKeepsTheOrder", std::nullopt, kDefault},
                      SortCase{"EmptyListOffersNone", Ids{}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- what the screen offers -------------------------------------------------------------------

struct ScreenCase {
  const char *name;
  std::string remote;
  Ids cards; // by anchor
  // Whether a warning ending in "Using default." is expected, from the parser or from the screen.
  bool fellBack;
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const ScreenCase &c, std::ostream *os) { *os << c.name; }
};

class CardsOnScreen : public SelectionTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CardsOnScreen, OneCardPerDollOfTheOrderUnderTheAnchorsInTurn) {
  const ScreenCase &c = GetParam();
  // Has to come after the fixture's RegisterDefaults, which it overrides, and before Open, which
  // builds the cards from it.
  SelectionModelSequence::FemaleDollsSequence.SetDefault(c.remote);
  SelectionManager &screen = Open(0);
  Ids cards;
  // Anchors without a card are skipped, so the OneDoll case gives a list of one name.
  for (const auto &anchor : screen.FemaleModelPos)
    if (anchor->childCount() > 0) cards.push_back(anchor->GetChild(0)->gameObject()->name());
  EXPECT_EQ(cards, c.cards);
  // The fixture's capture began before the scene opened, so it holds warnings from the whole
  // start-up.
  EXPECT_EQ(log.Contains("Using default."), c.fellBack);
  // Every card shown can be found by its doll's index.
  const auto &list = GameManager::instance->femaleCharacter.modelBtnsList;
  // The button list is addressed by doll index, not by anchor. In the Reordered case Doll_white
  // stands under the first anchor, yet it is looked up at index 2. Ids are compared rather than
  // card objects because in the Duplicates case two cards share one index.
  for (const auto &card : screen.spawnedCards) {
    // An ASSERT, because indexing past the end of the list below would be undefined behaviour.
    ASSERT_LT(static_cast<size_t>(card->modelIndex()), list.size());
    EXPECT_EQ(list[static_cast<size_t>(card->modelIndex())]
                  ->GetComponent<game::Model_Ui_Script>()
                  ->modelData->dollId,
              card->modelData->dollId);
  }
}

// The screen falls back as a whole, never in part: four entries for three anchors bring the
// default order rather than the first three of them, and an order with no known doll does the same
// instead of leaving the screen empty. A short or repeated order is usable and is shown as given.
INSTANTIATE_TEST_SUITE_P(
    Remote, CardsOnScreen,
    ::testing::Values(ScreenCase{"Default",
                                 R"({"dollsSquence":["Doll_black","Doll_golden","Doll_white"]})",
                                 {"Card_Doll_black", "Card_Doll_golden", "Card_Doll_white"},
                                 false},
                      ScreenCase{"OneDoll", R"(["Doll_golden"])", {"Card_Doll_golden"}, false},
                      ScreenCase{"Reordered",
                                 R"(["Doll_white","Doll_golden","Doll_black"])",
                                 {"Card_Doll_white", "Card_Doll_golden", "Card_Doll_black"},
                                 false},
                      ScreenCase{"Duplicates",
                                 R"(["Doll_white","Doll_white"])",
                                 {"Card_Doll_white", "Card_Doll_white"},
                                 false},
                      ScreenCase{"NoKnownDoll",
                                 R"(["Doll_pink"])",
                                 {"Card_Doll_black", "Card_Doll_golden", "Card_Doll_white"},
                                 true},
                      ScreenCase{"MoreThanAnchors",
                                 R"(["Doll_white","Doll_black","Doll_golden","Doll_white"])",
                                 {"Card_Doll_black", "Card_Doll_golden", "Card_Doll_white"},
                                 true},
                      ScreenCase{"Malformed",
                                 R"({"dollsSquence":)",
                                 {"Card_Doll_black", "Card_Doll_golden", "Card_Doll_white"},
                                 true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
