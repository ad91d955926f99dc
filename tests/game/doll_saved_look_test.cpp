// The look kept for the follow-up episode: 8-bit colours, and a doll spawned later dressed as
// the saved one, with the rules for hair, freckles and the blush.
#include "doll_fixture.h"
#include "engine/core/world.h"
#include "game/book/doll/saved_look.h"

namespace dolltest {
namespace {

using engine::Color;
using game::Color32;

// Worked values: 0.5 * 255 = 127.5 rounds up to 128, and 0.25 * 255 = 63.75 gives 64. Values
// outside 0 to 1 are clamped, so 1.4 gives 255 and -0.2 gives 0.
TEST(DollSavedColour, ChannelsAreClampedScaledAndRoundedToEightBits) {
  struct Case {
    float in;
    int byte;
  };
  const Case cases[] = {{0.5f, 128}, {0, 0},      {1, 255},   {1.4f, 255},
                        {-0.2f, 0},  {0.25f, 64}, {0.2f, 51}, {0.999f, 255}};
  for (const Case &c : cases) {
    const Color32 saved = Color32::From({c.in, c.in, c.in, c.in});
    EXPECT_EQ(saved.r, c.byte) << c.in;
    EXPECT_EQ(saved.a, c.byte) << c.in;
    // The way back divides by 255, so a colour need not return exactly: 0.5 comes back as 128 /
    // 255, about 0.502.
    EXPECT_FLOAT_EQ(saved.ToColor().g, static_cast<float>(c.byte) / 255.0f) << c.in;
  }
}

class SavedLookTest : public DollTest {
protected:
  // A second doll of the same kind, spawned as the follow-up episode does.
  ModelScript &FollowUp() {
    // Doll() builds the same default entry as the first doll. The look is not handed over here:
    // the new doll finds what SaveCharacter left, so a save has to come first.
    ModelScript &next = Doll();
    next.LoadSavedCharacterIfAvailable();
    return next;
  }
};

TEST_F(SavedLookTest, AFollowUpDollWearsTheSavedClothesAndEyeShadeInEightBitColour) {
  Controller();
  ModelScript &first = Doll();
  // The sprites are kept in variables so that the checks compare the very same sprite objects and
  // not just their names.
  const auto top = Marker("top"), shorts = Marker("shorts"), hair = Marker("hair"),
             shade = Marker("shade");
  first.ApplyClothingItem(BookItemType::TopsSmall, BookItemTypeMain::Top, top, 1);
  first.ApplyClothingItem(BookItemType::Short, BookItemTypeMain::Bottom, shorts, 2);
  first.ApplyClothingItem(BookItemType::Hair, BookItemTypeMain::Hair, hair, 3);
  first.ApplyMakeUp(BookItemType::EyeShades, BookItemTypeMain::EyeShades, Color::White(), 4, shade);
  // Lets the one-second eye shade fade finish, so the look is not saved halfway.
  Wait(1.2f);
  // The colour goes on the helper layer alone, yet both eye shade layers of the next doll are
  // expected to show it: for eye shade, the helper's colour is the one that is kept. Its channels
  // do not fall on whole bytes, so 0.5 and 0.25 come back as 128 / 255 and 64 / 255.
  first.LayerSprite(DollLayer::EyeShadesDefault)->SetColor({0.5f, 0.25f, 1, 1});
  first.SaveCharacter();
  EXPECT_TRUE(log.Contains("character name" + first.gameObject()->name()));

  ModelScript &next = FollowUp();
  EXPECT_EQ(next.LayerSprite(DollLayer::TopsSmall)->sprite, top);
  EXPECT_EQ(next.LayerSprite(DollLayer::Short)->sprite, shorts);
  EXPECT_EQ(next.LayerSprite(DollLayer::Hair)->sprite, hair);
  EXPECT_EQ(next.LayerSprite(DollLayer::EyeShades)->sprite, shade);
  EXPECT_EQ(next.LayerSprite(DollLayer::Pants)->sprite, nullptr);
  const Color expected{128 / 255.0f, 64 / 255.0f, 1, 1};
  EXPECT_EQ(next.LayerSprite(DollLayer::EyeShades)->color(), expected);
  EXPECT_EQ(next.LayerSprite(DollLayer::EyeShadesDefault)->color(), expected);
  EXPECT_EQ(next.LayerSprite(DollLayer::Freckles)->sprite, nullptr) << "freckles never come back";
}

TEST_F(SavedLookTest, ALookSavedWithoutHairGetsTheFollowUpDollsOwnHair) {
  Controller();
  ModelScript &first = Doll();
  // Putting on this dress leaves the doll without hair, which gives the saved look its empty hair
  // layer.
  first.ApplyClothingItem(BookItemType::DisgustingDress, BookItemTypeMain::DisgustingDress,
                          Marker("sack"), 0);
  first.SaveCharacter();
  ModelScript &next = FollowUp();
  // Without this guard two null sprites would compare equal, and the check below would pass for a
  // bald doll.
  ASSERT_NE(next.defaultHairSprite, nullptr);
  EXPECT_EQ(next.LayerSprite(DollLayer::Hair)->sprite, next.defaultHairSprite);
  EXPECT_EQ(next.LayerSprite(DollLayer::DisgustingDress)->sprite, nullptr)
      << "the disgusting dress is not one of the saved layers";
}

TEST_F(SavedLookTest, TheBlushComesBackAsItWasWornNotAsTheFadedHelperLayer) {
  Controller();
  ModelScript &first = Doll();
  const Color peach = Color::FromBytes(250, 150, 120);
  first.ApplyMakeUp(BookItemType::FaceBlush, BookItemTypeMain::FaceBlush, peach, 0);
  Wait(1.2f);
  // These two make sure the save happens while the layers disagree: the blush is fully shown and
  // its helper has faded out. Unlike eye shade, the blush must be saved from its own layer; taken
  // from the helper it would come back invisible.
  ASSERT_FLOAT_EQ(first.LayerSprite(DollLayer::FaceBlush)->color().a, 1);
  ASSERT_FLOAT_EQ(first.LayerSprite(DollLayer::FaceBlushDefault)->color().a, 0);
  first.SaveCharacter();

  ModelScript &next = FollowUp();
  EXPECT_EQ(next.LayerSprite(DollLayer::FaceBlush)->color(), peach);
  EXPECT_FLOAT_EQ(next.LayerSprite(DollLayer::FaceBlushDefault)->color().a, 0);
}

TEST_F(SavedLookTest, TheSpecialDressIsSavedAndRestoredLikeAnyLayer) {
  Controller();
  ModelScript &first = Doll();
  first.ApplySpecialDressOnReward(Marker("gala"));
  // Longer than the 0.3 s fly-in, so the dress is at rest when the look is saved.
  Wait(0.5f);
  first.SaveCharacter();
  ModelScript &next = FollowUp();
  EXPECT_EQ(next.specialDress->sprite->name, "gala");
  // The special dress empties the base top on the doll that receives it, but a restored dress
  // leaves the new doll's own top in place.
  EXPECT_EQ(next.defaultTopDress->sprite, next.defaultTopSprite)
      << "the base layers are not part of the saved look";
}

} // namespace
} // namespace dolltest
