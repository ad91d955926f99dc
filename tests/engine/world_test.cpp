/*
 * Checks the life of objects and components in a running world: when callbacks fire, when
 * destruction and scene loads take effect, and how templates, transforms and searches behave.
 * Probe components write their callbacks as "label:Callback" into a journal, and taking the
 * journal also empties it, so each expectation covers just the calls since the previous one.
 * Frames advance only when a test runs them, which separates what happens inside a call from what
 * waits for the frame. References are used wherever a test looks at an object after it may have
 * been destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "support/probe.h"
#include "support/test_app.h"

using engine::GameObject;
using engine::Ref;
using testsupport::Journal;
using testsupport::Probe;
using Calls = std::vector<std::string>;

namespace {

class WorldTest : public ::testing::Test {
protected:
  testsupport::TestApp run;
  Journal journal;
};

// Adds components to an object from inside one of its own callbacks.
class Spawner : public engine::Behaviour<Spawner> {
public:
  Spawner() = default;
  explicit Spawner(Journal *j) : journal(j) {}
  Journal *journal = nullptr;
  Ref<GameObject> spawned;

protected:
  void Update() override {
    // Limits the spawner to one child for as long as that child exists. A reference to a destroyed
    // object reads as empty, so the spawner would then make another.
    if (spawned) return;
    spawned = GameObject::Create("child");
    spawned->AddComponent<Probe>(journal, "child");
  }
};

// Carries one reference to an object and one to a component, the two kinds that copying a template
// has to redirect.
class Holder : public engine::Behaviour<Holder> {
public:
  Ref<GameObject> target;
  Ref<Probe> probe;
};

} // namespace

TEST_F(WorldTest, ComponentOnActiveObjectWakesAndEnablesAtOnceAndStartsBeforeItsFirstUpdate) {
  GameObject *go = GameObject::Create("a");
  // Awake and OnEnable run inside this call, before any frame. Start waits for the first frame and
  // comes just ahead of Update there.
  go->AddComponent<Probe>(&journal, "a");
  EXPECT_EQ(journal.Take(), (Calls{"a:Awake", "a:OnEnable"}));
  run.Frame();
  EXPECT_EQ(journal.Take(), (Calls{"a:Start", "a:Update"}));
  run.Frame();
  EXPECT_EQ(journal.Take(), (Calls{"a:Update"}));
}

TEST_F(WorldTest, ComponentUnderHiddenParentIsCreatedWhenTheParentIsFirstShown) {
  GameObject *parent = GameObject::Create("parent");
  parent->SetActive(false);
  // The child is active itself and only its parent hides it, so the probe's Awake is held back,
  // even over whole frames, until the parent is shown.
  GameObject *child = GameObject::Create("child", parent->transform());
  child->AddComponent<Probe>(&journal, "child");
  run.Frames(2);
  EXPECT_TRUE(journal.Take().empty());
  EXPECT_FALSE(child->activeInHierarchy());

  parent->SetActive(true);
  EXPECT_EQ(journal.Take(), (Calls{"child:Awake", "child:OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(journal.Take(), (Calls{"child:OnDisable"}));
  // Start has not run yet, since no frame passed while the child was visible. Hiding and showing
  // it again does not lose the pending Start, which comes with the next frame.
  parent->SetActive(true);
  EXPECT_EQ(journal.Take(), (Calls{"child:OnEnable"})) << "Awake runs once";
  run.Frame();
  EXPECT_EQ(journal.Take(), (Calls{"child:Start", "child:Update"}));
}

TEST_F(WorldTest, ObjectCreatedDuringAFrameStartsBeforeItsNextFrameNotInTheSameOne) {
  GameObject::Create("spawner")->AddComponent<Spawner>(&journal);
  // The child is made during this frame's updates: it wakes at once, but its Start and first
  // Update are left to the second frame.
  run.Frame();
  EXPECT_EQ(journal.Take(), (Calls{"child:Awake", "child:OnEnable"}));
  run.Frame();
  EXPECT_EQ(journal.Take(), (Calls{"child:Start", "child:Update"}));
}

TEST_F(WorldTest, DisabledComponentSkipsUpdateAndStartsOnlyWhenEnabled) {
  GameObject *go = GameObject::Create("a");
  Probe *probe = go->AddComponent<Probe>(&journal, "a");
  // Adding the probe has already woken and enabled it, so this records an OnDisable. Start stays
  // pending through the frame and runs only after the component is enabled again.
  probe->SetEnabled(false);
  run.Frame();
  EXPECT_EQ(journal.Take(), (Calls{"a:Awake", "a:OnEnable", "a:OnDisable"}));
  probe->SetEnabled(true);
  run.Frame();
  EXPECT_EQ(journal.Take(), (Calls{"a:OnEnable", "a:Start", "a:Update"}));
}

TEST_F(WorldTest, DestructionIsDeferredToTheEndOfTheFrameAndReferencesThenReadAbsent) {
  GameObject *parent = GameObject::Create("parent");
  GameObject *child = GameObject::Create("child", parent->transform());
  child->AddComponent<Probe>(&journal, "child");
  Ref<GameObject> parentRef = parent;
  Ref<GameObject> childRef = child;
  Ref<Probe> probeRef = child->GetComponent<Probe>();
  // Drops the Awake and OnEnable from the setup, so that the later expectation holds the last
  // frame alone.
  journal.Take();

  // Only the parent is named, yet the child goes with it: the probe sits on the child, and the
  // object count ends at 0.
  engine::Destroy(parent);
  EXPECT_TRUE(parentRef) << "still there until the frame ends";
  EXPECT_TRUE(probeRef);
  run.Frame();
  EXPECT_EQ(journal.Take(), (Calls{"child:Start", "child:Update", "child:OnDisable", "child:OnDestroy"}))
      << "it lives out the frame, then is disabled and destroyed";
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(probeRef);
  EXPECT_EQ(probeRef.get(), nullptr);
  EXPECT_EQ(run.world().objectCount(), 0u);
}

TEST_F(WorldTest, DestroyingChildAndParentInOneFrameIsSafe) {
  GameObject *parent = GameObject::Create("parent");
  GameObject *child = GameObject::Create("child", parent->transform());
  // The child is asked for twice and is also reached through its parent. All three requests fall
  // due at the end of the same frame and must still remove each object just once.
  engine::Destroy(child);
  engine::Destroy(parent);
  engine::Destroy(child);
  run.Frame();
  EXPECT_EQ(run.world().objectCount(), 0u);
}

TEST_F(WorldTest, DelayedDestroyWaitsForScaledTime) {
  Ref<GameObject> go = GameObject::Create("a");
  engine::Destroy(go.get(), 0.5f);
  // The object is there after 25 frames and gone after 35, so the half second has to run out in
  // between. The margin on both sides keeps the test from depending on the exact frame.
  run.Frames(25);
  EXPECT_TRUE(go);
  run.Frames(10);
  EXPECT_FALSE(go);
}

TEST_F(WorldTest, DeactivatingAParentDisablesEveryComponentBelowIt) {
  GameObject *root = GameObject::Create("root");
  GameObject *mid = GameObject::Create("mid", root->transform());
  GameObject *leaf = GameObject::Create("leaf", mid->transform());
  mid->AddComponent<Probe>(&journal, "mid");
  leaf->AddComponent<Probe>(&journal, "leaf");
  run.Frame();
  journal.Take();
  // One call reaches the whole subtree, parents before children. The leaf's own active flag is
  // untouched; only its state in the hierarchy changes.
  root->SetActive(false);
  EXPECT_EQ(journal.Take(), (Calls{"mid:OnDisable", "leaf:OnDisable"}));
  EXPECT_TRUE(leaf->activeSelf());
  EXPECT_FALSE(leaf->activeInHierarchy());
  run.Frame();
  EXPECT_TRUE(journal.Take().empty()) << "no Update while hidden";
}

TEST_F(WorldTest, InstantiateCopiesTheTreeAndPointsInnerReferencesAtTheCopies) {
  GameObject *templ = GameObject::CreateTemplate("card");
  // A child created under a template belongs to the template, so the probe added to it below stays
  // silent.
  GameObject *eye = GameObject::Create("eye", templ->transform());
  eye->transform()->SetLocalPosition({3, 4, 0});
  Holder *holder = templ->AddComponent<Holder>();
  holder->target = eye;
  Probe *probe = eye->AddComponent<Probe>(&journal, "eye");
  holder->probe = probe;
  // An ordinary live object. Copying the template under it makes the copy live too, which is why
  // the copied probe wakes without a frame being run.
  GameObject *outside = GameObject::Create("outside");
  EXPECT_TRUE(journal.Take().empty()) << "templates never wake";

  GameObject *copy = run.world().Instantiate(*templ, outside->transform());
  ASSERT_EQ(copy->transform()->childCount(), 1);
  GameObject *copiedEye = copy->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(copiedEye->name(), "eye");
  EXPECT_EQ(copiedEye->transform()->localPosition(), (engine::Vec3{3, 4, 0}));
  Holder *copiedHolder = copy->GetComponent<Holder>();
  // References that point inside the template are moved to the matching object or component in the
  // copy. Without that, every card would act on the template's eye.
  EXPECT_EQ(copiedHolder->target.get(), copiedEye);
  EXPECT_EQ(copiedHolder->probe.get(), copiedEye->GetComponent<Probe>());
  EXPECT_EQ(holder->target.get(), eye) << "the template keeps its own references";
  // The copied probe keeps the label and the journal pointer of its source, so its calls show up
  // here under the same name.
  EXPECT_EQ(journal.Take(), (Calls{"eye:Awake", "eye:OnEnable"}));
  EXPECT_EQ(copy->transform()->parent(), outside->transform());
}

TEST_F(WorldTest, ReferenceToAnObjectOutsideTheTemplateIsKeptByCopies) {
  GameObject *templ = GameObject::CreateTemplate("t");
  GameObject *scene = GameObject::Create("scene");
  // The target is not part of the template's tree and has no counterpart in a copy, so the
  // reference is carried over unchanged.
  templ->AddComponent<Holder>()->target = scene;
  GameObject *copy = run.world().Instantiate(*templ);
  EXPECT_EQ(copy->GetComponent<Holder>()->target.get(), scene);
}

TEST_F(WorldTest, TransformKeepsWorldPoseWhenReparentedAndComposesRotationAndScale) {
  GameObject *parent = GameObject::Create("p");
  parent->transform()->SetLocalPosition({10, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 2});
  parent->transform()->SetLocalEulerAngles({0, 0, 90});
  GameObject *child = GameObject::Create("c");
  child->transform()->SetPosition({10, 4, 0});
  // Keeps the world pose by default. The child is (0, 4, 0) from the parent; undoing the 90 degree
  // turn gives (4, 0, 0) and undoing the scale of 2 gives the local (2, 0, 0). Its world scale
  // stays 1.
  child->transform()->SetParent(parent->transform());
  const engine::Vec3 local = child->transform()->localPosition();
  EXPECT_NEAR(local.x, 2, 1e-4);
  EXPECT_NEAR(local.y, 0, 1e-4);
  EXPECT_NEAR(child->transform()->position().y, 4, 1e-4);
  EXPECT_NEAR(child->transform()->lossyScale().x, 1, 1e-4);
  // With false the local position is taken over as it stands, so the child lands at x = 2 in the
  // world instead of staying at 10.
  child->transform()->SetParent(nullptr, false);
  EXPECT_NEAR(child->transform()->position().x, 2, 1e-4) << "without keeping, local becomes world";
}

TEST_F(WorldTest, SiblingOrderFollowsSetSiblingIndex) {
  GameObject *parent = GameObject::Create("p");
  GameObject *a = GameObject::Create("a", parent->transform());
  GameObject *b = GameObject::Create("b", parent->transform());
  GameObject *c = GameObject::Create("c", parent->transform());
  // The order goes from a, b, c to c, a, b here and to c, b, a after the next line. Asking for a
  // child past the end gives null.
  c->transform()->SetAsFirstSibling();
  a->transform()->SetAsLastSibling();
  EXPECT_EQ(parent->transform()->GetChild(0)->gameObject(), c);
  EXPECT_EQ(parent->transform()->GetChild(1)->gameObject(), b);
  EXPECT_EQ(a->transform()->GetSiblingIndex(), 2);
  EXPECT_EQ(parent->transform()->GetChild(3), nullptr);
  EXPECT_EQ(parent->transform()->Find("b"), b->transform());
}

TEST_F(WorldTest, ComponentsAreFoundOnChildrenAndParentsSkippingInactiveOnesUnlessAsked) {
  GameObject *root = GameObject::Create("root");
  GameObject *hidden = GameObject::Create("hidden", root->transform());
  hidden->SetActive(false);
  Probe *inHidden = hidden->AddComponent<Probe>(&journal, "h");
  // The probe's object is inactive, so the plain search passes over it; passing true includes it.
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(true), inHidden);
  Holder *atRoot = root->AddComponent<Holder>();
  // The search climbs: it starts on the hidden object, which has no Holder, and finds the one on
  // its parent.
  EXPECT_EQ(hidden->GetComponentInParent<Holder>(true), atRoot);
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 1u);
}

TEST_F(WorldTest, FindMatchesActiveObjectsByNameOrPathSuffix) {
  GameObject *book = GameObject::Create("Book");
  GameObject *title = GameObject::Create("Title", book->transform());
  // A second object with the same name, so the last search can show that a lookup passes over an
  // inactive match and goes on to an active one.
  GameObject *other = GameObject::Create("Title");
  EXPECT_EQ(GameObject::Find("Book/Title"), title);
  EXPECT_EQ(GameObject::Find("ook/Title"), nullptr) << "a suffix is whole names";
  other->SetTag("Player");
  EXPECT_EQ(GameObject::FindWithTag("Player"), other);
  title->SetActive(false);
  EXPECT_EQ(GameObject::Find("Title"), other);
}

TEST_F(WorldTest, SceneLoadReplacesTheSceneKeepingPersistentObjects) {
  Ref<GameObject> first, kept, second;
  // Scenes are numbered in the order they are registered, so this one is loaded by index 0 below
  // and "Menu" reports index 1.
  run.world().RegisterScene("Boot", [&] { first = GameObject::Create("boot-thing"); });
  run.world().RegisterScene("Menu", [&] {
    second = GameObject::Create("menu-thing");
    second->AddComponent<Probe>(&journal, "menu");
  });
  std::vector<std::string> loaded;
  run.world().AddSceneLoadedListener([&](const std::string &name, int) { loaded.push_back(name); });

  run.world().LoadScene(0);
  run.Frame();
  kept = GameObject::Create("manager");
  // Marks the object to outlive its scene. The load of "Menu" removes the other object from "Boot"
  // but leaves this one.
  run.world().DontDestroyOnLoad(kept.get());
  run.world().LoadScene("Menu");
  EXPECT_TRUE(first) << "the load waits for the end of the frame";
  run.Frame();
  EXPECT_FALSE(first);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(second);
  EXPECT_EQ(run.world().activeSceneName(), "Menu");
  EXPECT_EQ(run.world().activeSceneIndex(), 1);
  EXPECT_EQ(loaded, (Calls{"Boot", "Menu"}));
  // The new scene is built at the end of the frame, after the updates, so its probe has woken but
  // not yet started.
  EXPECT_EQ(journal.Take(), (Calls{"menu:Awake", "menu:OnEnable"}));
}

TEST_F(WorldTest, AsyncSceneLoadIsDoneOnALaterFrameAndUnknownScenesAreRefused) {
  run.world().RegisterScene("Gameplay", [] { GameObject::Create("level"); });
  // Has to exist before the refused load, because the test reads the logged complaint from it.
  engine::LogCapture log;
  EXPECT_EQ(run.world().LoadSceneAsync("Nope"), nullptr);
  EXPECT_TRUE(log.Contains("Nope"));
  auto op = run.world().LoadSceneAsync("Gameplay");
  // The load needs two frames: the operation is still pending after the first and done after the
  // second, when the scene's object can be found.
  run.Frame();
  EXPECT_FALSE(op->isDone());
  run.Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(GameObject::Find("level"), nullptr);
}

TEST_F(WorldTest, SceneBuilderWiresFieldsBeforeAnyComponentWakes) {
  struct Reader : engine::Behaviour<Reader> {
    Ref<GameObject> wired;
    bool sawWired = false;
    // Records what Awake can see at the moment it runs. Were it to run inside AddComponent, the
    // field would still be empty and the flag would stay false.
    void Awake() override { sawWired = static_cast<bool>(wired); }
  };
  Ref<Reader> reader;
  run.world().RegisterScene("S", [&] {
    GameObject *a = GameObject::Create("a");
    reader = a->AddComponent<Reader>();
    // Set after the component was added to an active object, which outside a scene builder would
    // already have woken it. While a scene is being built, Awake is held back, so the order of
    // these lines does not matter to the component.
    reader->wired = GameObject::Create("b");
  });
  run.world().LoadScene("S");
  run.Frame();
  // Stops the test here if the scene was not built, since the next line reads through the
  // reference.
  ASSERT_TRUE(reader);
  EXPECT_TRUE(reader->sawWired);
}
