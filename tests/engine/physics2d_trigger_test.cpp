/*
 * Checks what trigger contacts report while a small circle trigger moves over plain boxes. A probe
 * on each object appends to one log held by the fixture, so the comparisons cover the order of
 * calls as well as their content. Objects are placed by setting the transform, and the contacts
 * follow in the next app frame. Disabling a collider is different: its exits are in the log before
 * another frame runs.
 */
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/contact_handlers.h"
#include "engine/physics2d/physics2d.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Collider2D;
using engine::GameObject;
using Calls = std::vector<std::string>;

namespace {

// Writes "self>other(tag):Enter" and "...:Exit". Of one pair, the collider enabled first hears
// first.
class TriggerProbe : public engine::Behaviour<TriggerProbe>, public engine::TriggerHandler {
public:
  TriggerProbe() = default;
  // Add writes through this pointer, so a probe that can take part in a contact has to be made
  // with a log.
  explicit TriggerProbe(Calls *calls) : calls_(calls) {}
  void OnTriggerEnter2D(Collider2D &other) override { Add(other, "Enter"); }
  void OnTriggerExit2D(Collider2D &other) override { Add(other, "Exit"); }

private:
  void Add(Collider2D &other, const char *what) {
    // The tag is the other side's, which is how the needle learns a multiplier: over zoneA it logs
    // "needle>zoneA(2):Enter".
    calls_->push_back(gameObject()->name() + ">" + other.gameObject()->name() + "(" +
                      other.gameObject()->tag() + "):" + what);
  }
  Calls *calls_ = nullptr;
};

// A reward meter: a needle (a trigger circle) sweeping over zones whose tags are multipliers.
class Physics2DTriggerTest : public ::testing::Test {
protected:
  // All members are constructed before this body runs, so app is ready although it is declared
  // further down.
  Physics2DTriggerTest() { engine::Physics2D::Install(app.app()); }
  GameObject *Zone(const char *name, const char *tag, float x) {
    GameObject *go = GameObject::Create(name);
    go->SetTag(tag);
    go->transform()->SetPosition({x, 0, 0});
    go->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    go->AddComponent<TriggerProbe>(&calls);
    return go;
  }
  GameObject *Needle(float x) {
    GameObject *go = GameObject::Create("needle");
    go->transform()->SetPosition({x, 0, 0});
    auto *circle = go->AddComponent<engine::CircleCollider2D>();
    circle->radius = 0.1f;
    circle->isTrigger = true;
    go->AddComponent<TriggerProbe>(&calls);
    return go;
  }
  // The frame is part of the move: without it the log would still show the contacts of the old
  // position.
  void MoveTo(GameObject *go, float x) {
    go->transform()->SetPosition({x, 0, 0});
    app.Frame();
  }

  testsupport::TestApp app;
  Calls calls;
};

TEST_F(Physics2DTriggerTest, EnterAndExitReachBothSidesWithTheOthersTag) {
  Zone("zoneA", "2", 0);
  Zone("zoneB", "5", 1);
  GameObject *needle = Needle(-3);
  app.Frame();
  EXPECT_TRUE(calls.empty());

  MoveTo(needle, 0);
  // The exchange empties the log, so the next check sees only what its own step added.
  EXPECT_EQ(std::exchange(calls, {}),
            (Calls{"zoneA>needle(Untagged):Enter", "needle>zoneA(2):Enter"}));
  MoveTo(needle, 0.1f);
  EXPECT_TRUE(calls.empty()) << "staying inside tells nothing";
  // The unit boxes sit around 0 and 1 and the needle's radius is 0.1, so this one step leaves
  // zoneA and enters zoneB.
  MoveTo(needle, 1);
  EXPECT_EQ(std::exchange(calls, {}),
            (Calls{"zoneA>needle(Untagged):Exit", "needle>zoneA(2):Exit",
                   "zoneB>needle(Untagged):Enter", "needle>zoneB(5):Enter"}))
      << "leaving one zone is heard before entering the next";
}

TEST_F(Physics2DTriggerTest, DisablingOrDestroyingEndsContactsAndPlainCollidersNeverReport) {
  GameObject *a = Zone("zoneA", "2", 0);
  Zone("wall", "Untagged", 0.2f); // two plain boxes overlapping: no report
  GameObject *needle = Needle(0);
  app.Frame();
  ASSERT_EQ(std::exchange(calls, {}).size(), 4u); // the needle with both boxes, both ways

  a->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(std::exchange(calls, {}),
            (Calls{"zoneA>needle(Untagged):Exit", "needle>zoneA(2):Exit"}));
  // The wall is the needle's one remaining contact, since disabling zoneA's box has already ended
  // the other.
  app.world().Destroy(needle);
  app.Frame();
  EXPECT_EQ(calls, (Calls{"wall>needle(Untagged):Exit"}))
      << "a destroyed object's own side is not told";
  EXPECT_EQ(engine::Physics2D::Current()->contactCount(), 0u);
}

} // namespace
