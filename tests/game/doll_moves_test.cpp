// The doll's moves after dress-up and makeup, onto the episode card, and the special dress; the
// worn layers collected for scoring.
#include "content/book/hands/hand_objects.h"
#include "doll_fixture.h"
#include "game/book/hands/big_hand_manager.h"

namespace dolltest {
namespace {

using engine::Vec3;

// Takes the place of the real episode card behind EpisodeCardLink. It only counts the calls to
// MoveCardIn, which shows both that the doll handed over and that it did so once.
class FakeEpisode : public engine::Behaviour<FakeEpisode, game::EpisodeCardLink> {
public:
  int cardMoves = 0;
  void MoveCardIn() override { ++cardMoves; }
};

// Compares each axis on its own to a thousandth of a unit, which absorbs the rounding left by
// moves and changes of parent.
void ExpectNear(Vec3 a, Vec3 b, const char *what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

// An empty object used as a destination: the doll reads its position and scale. The z scale stays
// 1 whatever scale is asked for.
engine::Transform *Spot(const char *name, Vec3 at, float scale) {
  engine::GameObject *go = engine::GameObject::Create(name);
  go->transform()->SetPosition(at);
  go->transform()->SetLocalScale({scale, scale, 1});
  return go->transform();
}

class MovesTest : public DollTest {
protected:
  // Publishes the card through the static Instance, which is where the doll finds it, so call this
  // before the move begins. The slot lies away from the origin, so a doll that kept its world
  // position would not pass for one resting on the slot.
  FakeEpisode &Episode() {
    engine::GameObject *card = engine::GameObject::Create("EpisodeCard");
    auto *episode = card->AddComponent<FakeEpisode>();
    episode->characterTr = Spot("CharacterSlot", {3, 3, 0}, 1);
    game::EpisodeCardLink::Instance = episode;
    return *episode;
  }
  // Instance outlives the test, so it is cleared here. This body runs before the base class
  // destroys the app and the card with it, so no later test meets a stale card.
  ~MovesTest() override { game::EpisodeCardLink::Instance.Reset(); }
};

TEST_F(MovesTest, WithNoLevelControllerLeavingMakeupOnlyLogs) {
  // Controller() is left out on purpose: with no story controller the doll has no destination, and
  // the handler is called directly instead of through the event.
  ModelScript &doll = Doll();
  const Vec3 before = doll.transform()->position();
  doll.OnMakeupCompleted();
  Wait(2.5f);
  EXPECT_TRUE(log.Contains("Neither GameManager.instance nor BattleGameManager.instance exists!"));
  ExpectNear(doll.transform()->position(), before, "the doll stays");
}

TEST_F(MovesTest, DressUpDoneTakesTheDollToTheMakeupSpot) {
  GameManager &gm = Controller();
  // The spot's z of 5 differs from the doll's 0, so the check below can tell that only x and y are
  // taken from it.
  gm.characterForMakeUpTr = Spot("MakeUpSpot", {2, -3, 5}, 0.8f);
  ModelScript &doll = Doll();
  // Raised only once the doll exists, since an event raised earlier would find no doll to hear it.
  GameManager::OnDressUpCompleted.Raise();
  Wait(1.05f);
  ExpectNear(doll.transform()->position(), {2, -3, 0}, "at the spot, on the doll's plane");
  ExpectNear(doll.transform()->localScale(), {0.8f, 0.8f, 1}, "the spot's scale");
}

TEST_F(MovesTest, AfterMakeupTheBigHandCarriesTheDollOntoTheEpisodeCard) {
  GameManager &gm = Controller();
  gm.character_After_MakeUpTr = Spot("AfterMakeUp", {-1, 4, 0}, 0.6f);
  FakeEpisode &episode = Episode();
  // The hand has to exist before the event is raised; the next test but one shows the path taken
  // without it.
  content::book::CreateBigHand();
  ModelScript &doll = Doll();
  GameManager::OnMakeUpCompleted.Raise();
  // The first leg takes about a second and ends at the after-makeup spot, where the hand becomes a
  // child of the doll. The card must not have moved yet.
  Wait(1.05f);
  auto *hand = game::BigHandManager::instance.get();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->transform()->parent(), doll.transform()) << "the hand holds the doll";
  EXPECT_EQ(episode.cardMoves, 0);
  Wait(1.05f);
  EXPECT_EQ(doll.transform()->parent(), episode.characterTr.get());
  EXPECT_EQ(episode.cardMoves, 1);
  // The doll becomes a child of the slot before it has settled there, so this wait lets it reach
  // local position zero, scale one and no tilt.
  Wait(0.5f);
  ExpectNear(doll.transform()->localPosition(), {0, 0, 0}, "on the card's slot");
  ExpectNear(doll.transform()->localScale(), {1, 1, 1}, "full size");
  EXPECT_NEAR(doll.transform()->localEulerAngles().z, 0, 0.01f) << "upright again";
}

TEST_F(MovesTest, WithoutTheBigHandTheDollStillReachesTheCard) {
  GameManager &gm = Controller();
  gm.character_After_MakeUpTr = Spot("AfterMakeUp", {-1, 4, 0}, 0.6f);
  FakeEpisode &episode = Episode();
  ModelScript &doll = Doll();
  GameManager::OnMakeUpCompleted.Raise();
  // Checked with no frame in between, so the missing hand is reported while the event is being
  // raised.
  EXPECT_TRUE(log.Contains("BigHandManager.instance is null!"));
  Wait(1.6f);
  EXPECT_EQ(doll.transform()->parent(), episode.characterTr.get());
  EXPECT_EQ(episode.cardMoves, 1);
}

TEST_F(MovesTest, TheSpecialDressReplacesTheOutfitAndFliesInUntilAStickerTakesItOff) {
  GameManager &gm = Controller();
  ModelScript &doll = Doll();
  // One piece of clothing and one of makeup, so the grant can be seen to clear the first and leave
  // the second.
  doll.ApplyClothingItem(BookItemType::Shoes, BookItemTypeMain::Shoes, Marker("shoes"), 1);
  doll.ApplyClothingItem(BookItemType::EyeLashes, BookItemTypeMain::EyeLashes, Marker("lashes"), 2);
  engine::Transform *dress = doll.specialDress->transform();
  // Taken before the grant, because raising the event puts the dress at x = -10 at once.
  const Vec3 home = dress->position();

  GameManager::OnSpecialRewardGrant.Raise(Marker("gala"));
  EXPECT_TRUE(gm.isSpecialDressApplied);
  for (DollLayer cleared : {DollLayer::Hair, DollLayer::Shoes, DollLayer::TopsLarge})
    EXPECT_EQ(doll.LayerSprite(cleared)->sprite, nullptr) << game::DollLayerName(cleared);
  EXPECT_EQ(doll.defaultTopDress->sprite, nullptr);
  EXPECT_EQ(doll.LayerSprite(DollLayer::EyeLashes)->sprite->name, "lashes") << "makeup stays";
  ExpectNear(dress->position(), {-10, 0, 0}, "the dress starts off to the left");
  Wait(0.35f);
  ExpectNear(dress->position(), home, "and lands on the doll");

  // A null sprite means that the dress comes off: the flag drops, and the hair, top and bottom
  // return to the doll's own default sprites.
  GameManager::OnSpecialRewardGrant.Raise(nullptr);
  EXPECT_FALSE(gm.isSpecialDressApplied);
  EXPECT_EQ(doll.specialDress->sprite, nullptr);
  EXPECT_EQ(doll.LayerSprite(DollLayer::Hair)->sprite, doll.defaultHairSprite);
  EXPECT_EQ(doll.defaultTopDress->sprite, doll.defaultTopSprite);
  EXPECT_EQ(doll.defaultBottomDress->sprite, doll.defaultBottomSprite);
}

// The fly-in used to start from wherever the layer was: a second grant within its 0.3 s left
// the dress off its place, and too big, for good.
TEST_F(MovesTest, ASecondGrantDuringTheFlyInStillLandsTheDressWhereItRests) {
  Controller();
  ModelScript &doll = Doll();
  engine::Transform *dress = doll.specialDress->transform();
  // The resting place and size are recorded before the first grant; read during the flight they
  // would be values on the way.
  const Vec3 rest = dress->localPosition(), scale = dress->localScale();
  GameManager::OnSpecialRewardGrant.Raise(Marker("gala"));
  Wait(0.1f);
  GameManager::OnSpecialRewardGrant.Raise(Marker("gala"));
  // Counted from the second grant, which starts the 0.3 s flight again.
  Wait(0.35f);
  ExpectNear(dress->localPosition(), rest, "on its place");
  ExpectNear(dress->localScale(), scale, "at its size");
}

TEST_F(MovesTest, ScoringCollectsTheWornLayersInItsOrderAndASecondCollectionCountsThemOnce) {
  Controller();
  ModelScript &doll = Doll();
  doll.ApplyClothingItem(BookItemType::Shoes, BookItemTypeMain::Shoes, Marker("shoes"), 1);
  doll.ApplyClothingItem(BookItemType::TopsSmall, BookItemTypeMain::Top, Marker("top"), 2);
  // Black with zero alpha stands for no blush, so the layer is left out of the first collection.
  doll.LayerSprite(DollLayer::FaceBlush)->SetColor({0, 0, 0, 0});
  doll.UpdateAppliedItems();
  std::vector<std::string> names;
  for (const auto &r : doll.appliedItemsSprList) names.push_back(r->gameObject()->name());
  // The shoes were put on before the top but come last, so the order belongs to the collection and
  // not to the dressing. Hair and EyeLashes were not applied here; the doll brings them itself.
  EXPECT_EQ(names, (std::vector<std::string>{"Hair", "EyeLashes", "TopsSmall", "Shoes"}));
  // The list is rebuilt on each call: it stays at 4, where appending would give 8.
  doll.UpdateAppliedItems();
  EXPECT_EQ(doll.appliedItemsSprList.size(), 4u) << "the battle's scoring would count twice";
  doll.LayerSprite(DollLayer::FaceBlush)->SetColor({1, 0.5f, 0.5f, 0});
  doll.UpdateAppliedItems();
  EXPECT_EQ(doll.appliedItemsSprList.size(), 5u) << "a tinted blush counts, whatever its alpha";
}

} // namespace
} // namespace dolltest
