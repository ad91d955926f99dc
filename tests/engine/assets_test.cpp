/*
 * Checks how the asset store turns registered builders into templates, hands out copies of them,
 * and reads JSON settings. A load or instantiate request returns a handle at once and completes in
 * a later frame, so the tests step a frame between asking and looking at the result. The fixture
 * registers one page whose builder counts its runs, which is how caching becomes visible.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/app/app.h"
#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "support/test_app.h"

using engine::GameObject;

namespace {

class Label : public engine::Behaviour<Label> {
public:
  std::string text = "authored";
};

class AssetsTest : public ::testing::Test {
protected:
  // Members are initialised before this body runs, so the app behind assets() already exists. The
  // builder captures the fixture and raises its counter on every run.
  AssetsTest() {
    assets().RegisterTemplate("Pages/Page1", [this](GameObject &root) {
      ++builds;
      GameObject::Create("sticker", root.transform());
      root.AddComponent<Label>();
    });
  }
  engine::Assets &assets() { return run.app().assets(); }
  testsupport::TestApp run;
  int builds = 0;
};

} // namespace

TEST_F(AssetsTest, LoadCompletesOnALaterFrameAndIsCached) {
  auto first = assets().LoadAsset("Pages/Page1");
  EXPECT_FALSE(first->isDone()) << "never inside the call";
  run.Frame();
  // Stops the test on failure, because the next line dereferences the result.
  ASSERT_TRUE(first->succeeded());
  GameObject *templ = first->result().get();
  EXPECT_TRUE(templ->isTemplate());
  EXPECT_FALSE(templ->activeInHierarchy());
  auto second = assets().LoadAsset("Pages/Page1");
  run.Frame();
  EXPECT_EQ(second->result().get(), templ);
  EXPECT_EQ(builds, 1);
}

TEST_F(AssetsTest, UnknownAddressFailsWithALogLine) {
  engine::LogCapture log;
  auto load = assets().InstantiateAsync("Pages/Missing");
  bool called = false;
  // The callback has to fire for a failed load too, or code waiting on it would hang.
  load->OnCompleted([&] { called = true; });
  run.Frame();
  EXPECT_TRUE(called);
  EXPECT_TRUE(load->isDone());
  EXPECT_FALSE(load->succeeded());
  EXPECT_TRUE(log.Contains("Pages/Missing"));
}

TEST_F(AssetsTest, CopiesCarryChangesMadeToTheLoadedTemplate) {
  auto load = assets().LoadAsset("Pages/Page1");
  run.Frame();
  // Edits the template itself. A copy made by running the builder again would read "authored"
  // instead.
  load->result()->GetComponent<Label>()->text = "changed";
  GameObject *parent = GameObject::Create("book");
  auto copy = assets().InstantiateAsync("Pages/Page1", parent->transform());
  run.Frame();
  ASSERT_TRUE(copy->succeeded());
  GameObject *page = copy->result().get();
  EXPECT_TRUE(page->activeInHierarchy());
  EXPECT_EQ(page->transform()->parent(), parent->transform());
  EXPECT_EQ(page->GetComponent<Label>()->text, "changed");
  // The one child is the sticker, so the copy takes the hierarchy along with the components.
  EXPECT_EQ(page->transform()->childCount(), 1);
}

TEST_F(AssetsTest, TemplatesSurviveSceneLoadsAndCopiesUnderADestroyedParentFail) {
  run.world().RegisterScene("A", [] {});
  auto load = assets().LoadAsset("Pages/Page1");
  run.Frame();
  run.world().LoadScene("A");
  run.Frame();
  EXPECT_TRUE(load->result());
  GameObject *parent = GameObject::Create("book");
  auto copy = assets().InstantiateAsync("Pages/Page1", parent->transform());
  // The parent goes away between the request and the frame that completes it, so it must be
  // checked again at completion.
  run.world().DestroyImmediate(parent);
  engine::LogCapture log;
  run.Frame();
  EXPECT_TRUE(copy->isDone());
  EXPECT_FALSE(copy->succeeded());
  EXPECT_TRUE(log.Contains("parent was destroyed"));
}

TEST(AssetSettingsTest, SettingsAreReadByResourcePathAndBadFilesGiveNothing) {
  testsupport::TempDir content;
  std::filesystem::create_directories(content.path() / "resources/Configurations");
  // The temporary stream closes at the end of the statement, so the text is on disk before the app
  // reads it.
  std::ofstream(content.path() / "resources/Configurations/Good.json") << R"({"fill": 0.5})";
  std::ofstream(content.path() / "resources/Configurations/Bad.json") << "{oops";
  engine::AppConfig config;
  config.contentDir = content.path();
  testsupport::TestApp run(config);
  auto good = run.app().assets().LoadSettings("Configurations/Good");
  ASSERT_TRUE(good);
  EXPECT_DOUBLE_EQ((*good)["fill"].get<double>(), 0.5);
  engine::LogCapture log;
  EXPECT_FALSE(run.app().assets().LoadSettings("Configurations/Bad"));
  EXPECT_FALSE(run.app().assets().LoadSettings("Configurations/Absent"));
  // One line for the malformed file and one for the absent one.
  EXPECT_EQ(log.lines().size(), 2u);
}
