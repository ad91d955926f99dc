// Makeup going on and coming off the doll: what shows when, the design events, and the in-game
// advert after each step. No sound manager runs here, so the sound-long fades end at once.
#include "doll_fixture.h"

namespace dolltest {
namespace {

using engine::Color;

// Each test builds on the same two observations: the "design" and "ad" records the doll leaves in
// the trace, and the colours of its layers. Both are read between waits, so the tests pin the
// order of the steps as well as their result.
class MakeUpTest : public DollTest {
protected:
  // Set in this constructor because the DollTest constructor resets the level statics first. The
  // number is the "Lv4" in the expected design events.
  MakeUpTest() { game::StoryProgress.levelNum = 4; }
  // Reads the trace afresh on each call and keeps the order of the records. A record without a
  // placement gives an empty string, so it still counts as an advert.
  std::vector<std::string> AdPlacements() {
    std::vector<std::string> out;
    for (const auto &r : testsupport::TraceRecords(testsupport::TracePath(dir.path()), "ad"))
      out.push_back(r.value("placement", ""));
    return out;
  }
};

TEST_F(MakeUpTest, EyeShadeFadesInOverASecondThenAnnouncesItselfAndAsksForTheAdvert) {
  Controller();
  ModelScript &doll = Doll();
  doll.ApplyMakeUp(BookItemType::EyeShades, BookItemTypeMain::EyeShades, Color::White(), 2,
                   Marker("lilac"));
  engine::SpriteRenderer *shade = doll.LayerSprite(DollLayer::EyeShades);
  EXPECT_EQ(shade->sprite->name, "lilac");
  Wait(0.5f);
  // Wait(0.5f) runs 31 frames, about half of the one-second fade. The bounds are wide so that the
  // test asks only for a fade under way, not for a particular curve.
  EXPECT_GT(shade->color().a, 0.2f);
  EXPECT_LT(shade->color().a, 0.95f);
  EXPECT_TRUE(Designs().empty());
  // Now 68 frames have run, about 1.13 s: past the end of the fade, yet short of the advert at
  // about 1.3 s. A much longer wait here would make the empty advert list below fail.
  Wait(0.6f);
  EXPECT_FLOAT_EQ(shade->color().a, 1);
  EXPECT_EQ(Designs(), std::vector<std::string>{"Lv4:MakeUp:EyeShade"});
  EXPECT_TRUE(AdPlacements().empty()) << "the advert waits 0.3 s";
  Wait(0.35f);
  EXPECT_EQ(AdPlacements(), std::vector<std::string>{"InGameMakeUp"});
}

TEST_F(MakeUpTest, TheMakeUpAdvertStaysAwayWhileItsSwitchIsOn) {
  game::AppConstants.StopAdInGameMakeUp = true;
  ModelScript &doll = Doll();
  doll.ApplyMakeUp(BookItemType::Lipstick, BookItemTypeMain::Lipstick, Color::White(), 0,
                   Marker("rose"));
  Wait(1);
  doll.MakeUpRemover(BookItemType::Lipstick);
  // Outlasts the three-second wipe, so both moments at which an advert could be asked for have
  // passed before the list is checked.
  Wait(3.2f);
  EXPECT_EQ(Designs(),
            (std::vector<std::string>{"Lv4:MakeUp:Lipstick", "Lv4:MakeUp:Lipstick_Remove"}));
  EXPECT_TRUE(AdPlacements().empty());
}

TEST_F(MakeUpTest, BlushEndsWithOnlyTheBlushLayerShowingInTheChosenHue) {
  ModelScript &doll = Doll();
  const Color coral = Color::FromBytes(244, 131, 107);
  // Blush is chosen by its hue alone, so no sprite is passed, unlike the eye shade and lipstick.
  doll.ApplyMakeUp(BookItemType::FaceBlush, BookItemTypeMain::FaceBlush, coral, 0);
  engine::SpriteRenderer *blush = doll.LayerSprite(DollLayer::FaceBlush);
  engine::SpriteRenderer *helper = doll.LayerSprite(DollLayer::FaceBlushDefault);
  Wait(0.1f);
  EXPECT_GT(helper->color().a, 0.5f) << "the helper layer shows while the blush goes on";
  Wait(0.9f);
  EXPECT_EQ(blush->color(), coral);
  EXPECT_FLOAT_EQ(helper->color().a, 0);
  // The helper layer keeps the chosen hue although it has faded out, so only its alpha tells that
  // it is hidden.
  EXPECT_FLOAT_EQ(helper->color().r, coral.r);
  EXPECT_EQ(Designs(), std::vector<std::string>{"Lv4:MakeUp:FaceBlush"});
}

TEST_F(MakeUpTest, WipingLipstickRestoresTheNaturalLipColourOverThreeSeconds) {
  ModelScript &doll = Doll();
  engine::SpriteRenderer *lips = doll.LayerSprite(DollLayer::DefaultLipstick);
  engine::SpriteRenderer *lipstick = doll.LayerSprite(DollLayer::Lipstick);
  doll.ApplyMakeUp(BookItemType::Lipstick, BookItemTypeMain::Lipstick, Color::White(), 0,
                   Marker("berry"));
  Wait(0.2f);
  // Tints the lips by hand so that the wipe has something to restore; the check halfway through
  // would otherwise have no difference to find.
  lips->SetColor(Color::FromBytes(180, 40, 90));
  doll.MakeUpRemover(BookItemType::Lipstick);
  Wait(1.5f);
  EXPECT_GT(lipstick->color().a, 0.1f);
  EXPECT_NE(lips->color(), doll.DefaultLipsColor);
  // The two waits come to about 3.1 s, just past the end of the wipe.
  Wait(1.6f);
  EXPECT_FLOAT_EQ(lipstick->color().a, 0);
  EXPECT_EQ(lips->color(), doll.DefaultLipsColor);
  EXPECT_EQ(AdPlacements(), (std::vector<std::string>{"InGameMakeUp", "InGameMakeUp"}))
      << "one after the lipstick, one at once after the wipe";
}

TEST_F(MakeUpTest, TheTubeWashesTheFrecklesAwayAndTheTissueOnlyLogs) {
  game::AppConstants.StopAdAfterTube = true;
  ModelScript &doll = Doll();
  doll.ApplyMakeUp(BookItemType::Tube, BookItemTypeMain::Tube, Color::White(), 0);
  EXPECT_EQ(Designs(), std::vector<std::string>{"Lv4:MakeUp:Tube"}) << "announced at once";
  Wait(0.5f);
  EXPECT_FLOAT_EQ(doll.LayerSprite(DollLayer::Freckles)->color().a, 0);
  EXPECT_TRUE(AdPlacements().empty());
  doll.ApplyMakeUp(BookItemType::Tissue, BookItemTypeMain::Tissue, Color::White(), 0);
  EXPECT_TRUE(log.Contains("Play with Alpha value"));
}

TEST_F(MakeUpTest, OtherKindsWipeNothing) {
  ModelScript &doll = Doll();
  doll.MakeUpRemover(BookItemType::Tube);
  doll.MakeUpRemover(BookItemType::Shoes);
  // As long as a real wipe would need, so a late design event or a slow fade would show up in the
  // checks below.
  Wait(3.2f);
  EXPECT_TRUE(Designs().empty());
  EXPECT_FLOAT_EQ(doll.LayerSprite(DollLayer::EyeShadesDefault)->color().a, 1);
}

} // namespace
} // namespace dolltest
