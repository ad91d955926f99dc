/*
 * Checks an event's listener list: who hears a raise, what happens when the list changes during
 * one, and how listeners end with their owners. Components subscribe on enable and unsubscribe on
 * disable, and the tests drive this by enabling, disabling and destroying them. The tests share
 * one global event, which the fixture empties after each of them.
 */
#include "engine/core/world.h"
#include "engine/event/event.h"
#include "support/alloc_counter.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

using engine::GameObject;

namespace {

engine::Event<int> coins;

class Listener : public engine::Behaviour<Listener> {
public:
  std::vector<int> got;
  void OnCoins(int n) { got.push_back(n); }

protected:
  // Enable and disable must stay paired, and Remove finds the entry by owner and method together.
  void OnEnable() override { coins.Add(this, &Listener::OnCoins); }
  void OnDisable() override { coins.Remove(this, &Listener::OnCoins); }
};

class EventTest : public ::testing::Test {
protected:
  testsupport::TestApp run;
  // Runs before the fixture's app is destroyed. Without it, lambdas that capture a finished test's
  // locals would stay subscribed.
  void TearDown() override { coins.Clear(); }
};

} // namespace

TEST_F(EventTest, ComponentsHearWhileEnabledOnly) {
  coins.Raise(1); // nobody listens: nothing happens
  Listener *l = GameObject::Create("l")->AddComponent<Listener>();
  coins.Raise(5);
  l->SetEnabled(false);
  coins.Raise(7);
  l->SetEnabled(true);
  coins(9);
  EXPECT_EQ(l->got, (std::vector<int>{5, 9}));
  EXPECT_EQ(coins.listenerCount(), 1u);
}

TEST_F(EventTest, AddingOrRemovingDuringARaiseDoesNotDisturbIt) {
  std::vector<std::string> calls;
  // Declared ahead of the first listener, which captures it by reference; it is assigned before
  // any raise reads it.
  engine::ListenerId second;
  coins.Add(nullptr, [&](int) {
    calls.push_back("first");
    coins.Remove(second); // removed before its turn: not called
    coins.Add(nullptr, [&](int) { calls.push_back("added"); });
  });
  second = coins.Add(nullptr, [&](int) { calls.push_back("second"); });
  coins.Add(nullptr, [&](int) { calls.push_back("third"); });
  coins.Raise(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  calls.clear();
  // The first listener runs again: its Remove now finds nothing, and it adds another listener that
  // has to wait for a third raise. That makes three calls, not four.
  coins.Raise(0);
  EXPECT_EQ(calls.size(), 3u) << "first, third, and the one added during the first raise";
}

TEST_F(EventTest, ListenerWhoseOwnerWasDestroyedIsSkipped) {
  GameObject *go = GameObject::Create("l");
  Listener *l = go->AddComponent<Listener>();
  int calls = 0;
  // A second subscription beside the one made on enable. The final count of 0 covers both.
  coins.Add(l, [&](int) { ++calls; }); // never removed by its owner
  engine::Destroy(go);
  run.Frame();
  coins.Raise(3);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(coins.listenerCount(), 0u);
}

TEST_F(EventTest, RemoveTakesTheMatchingMethodOfThatOwnerOnly) {
  Listener *a = GameObject::Create("a")->AddComponent<Listener>();
  Listener *b = GameObject::Create("b")->AddComponent<Listener>();
  // Both components registered the same method, so only the owner tells the entries apart.
  coins.Remove(a, &Listener::OnCoins);
  coins.Raise(4);
  EXPECT_TRUE(a->got.empty());
  EXPECT_EQ(b->got, (std::vector<int>{4}));
}

TEST_F(EventTest, ComponentsThatComeAndGoAllocateNothingOnceTheListHasHeldThem) {
  Listener *a = GameObject::Create("a")->AddComponent<Listener>();
  Listener *b = GameObject::Create("b")->AddComponent<Listener>();
  a->got.reserve(8);
  b->got.reserve(8);
  const auto toggle = [&] {
    for (Listener *l : {a, b}) l->SetEnabled(false);
    // The swapped order lets a spare listener pass to a different component than the one it served
    // before.
    for (Listener *l : {b, a}) l->SetEnabled(true); // back in the other order
    run.Frame();                                    // where the world lets go of the disabled
  };
  toggle(); // the spare listeners are made here
  EXPECT_EQ(testsupport::CountAllocations(toggle), 0);
  coins.Raise(3);
  EXPECT_EQ(a->got, std::vector<int>{3}) << "a reused listener calls its new owner";
  EXPECT_EQ(b->got, std::vector<int>{3});
  EXPECT_EQ(coins.listenerCount(), 2u);
}
