/*
 * Checks when nodes and components come to life, run and go away, and how scenes replace each
 * other. A probe writes each of its life's events into the fixture's notes under the name of its
 * node, so one string shows both what happened and in which order. Much of it waits for a frame:
 * starting, destruction and the loading of a scene take effect while the driver moves time on. The
 * tests therefore look both before and after a frame.
 */
#include <stdexcept>

#include "engine/scenes.h"
#include "tests/engine/engine_test.h"

namespace dozen {
namespace {

class LifeCycleTest : public EngineTest {
 protected:
  struct Probe : Component {
    explicit Probe(LifeCycleTest* test) : test(test) {}
    void Say(const char* event) { test->Note(node().Name() + "." + event); }
    void OnCreate() override { Say("create"); }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void OnUpdate() override {
      // Only the first update is noted, so a test may run several frames and still compare a short
      // text.
      if (!std::exchange(updated, true)) Say("update");
    }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
    void OnApplicationPause(bool paused) override { Say(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Say("quit"); }

    LifeCycleTest* test;
    bool updated = false;
  };

  // Probes write to the fixture until they are destroyed, so the app has to quit while the fixture
  // still exists.
  void TearDown() override { Quit(); }

  void AddScene(const std::string& game, const std::string& path, const std::string& root) {
    Catalog(game).AddScene(path, [root] { NewNode(root); });
  }
};

TEST_F(LifeCycleTest, AllAreCreatedBeforeAnyStartsAndAnInactiveOneWaits) {
  Ref<Node> b;
  LoadTestScene([&] {
    Node& a = NewNode("a").Add<Probe>(this).node();
    b = a.AddChild("b").Add<Probe>(this).node();
    b->AddChild("c").Add<Probe>(this).node().SetActive(false);
    Note("built");
  });
  // Nothing wakes while the scene is being built. Then each node is created and enabled, parents
  // first, before the first start; c is inactive and hears nothing.
  EXPECT_EQ(Notes(), "built a.create a.enable b.create b.enable a.start b.start");
  Frames();
  EXPECT_EQ(Notes(), "a.update b.update");

  // Turning c on is not enough to wake it, because its parent is off.
  b->SetActive(false).Child("c").SetActive(true);
  EXPECT_EQ(Notes(), "b.disable");
  b->SetActive(true);
  Frames(2);
  EXPECT_EQ(Notes(), "b.enable c.create c.enable c.start c.update");

  b->SetActive(false);
  Notes();
  driver->Background();
  driver->Foreground();
  Quit();
  // With b off, it and c hear of neither the pause nor the quitting, and are not disabled a second
  // time. They are still destroyed, since both had been created.
  EXPECT_EQ(Notes(), "a.pause a.resume a.quit a.disable a.destroy b.destroy c.destroy");
}

TEST_F(LifeCycleTest, DestructionWaitsForTheFramesEndThenHandlesAndSubscriptionsEnd) {
  const Ref<Node> parent = NewNode("parent");
  const Ref<Probe> probe = parent->AddChild("child").SetTag("tag").Add<Probe>(this);
  Signal<> signal;
  signal.Connect(*probe, Noting("heard"));
  Frames(2);
  Notes();
  EXPECT_EQ(FindNode("parent/child"), &probe->node());

  // Parent and child are both marked, but the child may be destroyed only once.
  probe->node().Destroy();
  parent->Destroy();
  // Until the frame ends the handles still hold and the subscription is still heard, but searches
  // already pass the nodes over.
  EXPECT_TRUE(parent && probe);
  EXPECT_FALSE(FindNode("child") || FindNodeWithTag("tag") || FindComponent<Probe>());
  signal.Emit();
  Frames();
  signal.Emit();
  EXPECT_EQ(Notes(), "heard child.disable child.destroy");
  EXPECT_FALSE(parent || probe);
  // An ended handle throws when it is used, rather than reaching into a destroyed node.
  EXPECT_THROW(parent->Name(), std::logic_error);
}

TEST_F(LifeCycleTest, DelayedDestructionRunsOutOnAnInactiveNode) {
  const Ref<Node> node = NewNode("node").SetActive(false);
  node->DestroyAfter(0.5f);
  // One frame short of half a second.
  Frames(29);
  EXPECT_TRUE(node);
  Frames();
  EXPECT_FALSE(node);
}

TEST_F(LifeCycleTest, AFailingHandlerIsLoggedAndTheOthersGoOn) {
  struct Faulty : Component {
    // Looking for a child that is not there throws out of the handler. The probe is added after
    // it, so its start shows that the failure stopped nothing else.
    void OnStart() override { node().Child("Absent"); }
  };
  NewNode("faulty").Add<Faulty>();
  NewNode("a").Add<Probe>(this);
  Frames();
  EXPECT_TRUE(TakeLogged("faulty has no Absent"));
  EXPECT_EQ(Notes(), "a.create a.enable a.start");
}

TEST_F(LifeCycleTest, ALoadKeepsOnlyPersistentRootsAndAnAdditiveOneKeepsAll) {
  AddScene("one", "One/First", "first");
  AddScene("one", "One/Extra", "extra");
  const Ref<Node> kept = NewNode("kept").SetPersistent(), lost = NewNode("lost");
  Time::SetScale(0);
  Scenes::Load("First");
  Scenes::LoadAdditive("Extra");
  // Asked for after the plain load and before the frame that carries both out, so its nodes must
  // survive that load.
  EXPECT_FALSE(FindNode("first"));
  Frames();
  EXPECT_TRUE(kept && !lost && FindNode("first") && FindNode("extra"));
  EXPECT_EQ(driver->Scene(), "First");
  EXPECT_EQ(Time::Scale(), 1);

  // A scene that cannot be found is logged, and the current one stays.
  Scenes::Load("Nowhere");
  Frames();
  EXPECT_TRUE(TakeLogged("Nowhere") && FindNode("first"));
}

TEST_F(LifeCycleTest, ABareNameResolvesInTheActiveGameAndAHeldLoadLapses) {
  AddScene("one", "One/Twin", "one");
  AddScene("two", "Two/Twin", "two");
  AddScene("two", "Two/Lobby", "lobby");
  const Scenes::HeldLoad lapsed("Twin");
  Scenes::Load("Lobby");
  Frames();
  const Scenes::HeldLoad held("Twin");
  // The load of Lobby came after this one was prepared, so activating it does nothing. The one
  // held since then finds Twin in game two, whose scene is now active.
  lapsed.Activate();
  Frames();
  EXPECT_EQ(driver->Scene(), "Lobby");
  held.Activate();
  Frames();
  EXPECT_EQ(Scenes::Active().path, "Two/Twin");
}

TEST_F(LifeCycleTest, ATemplateWakesOnceItIsComplete) {
  Catalog("common").AddTemplate("Things/Thing", [this](Node& root) {
    root.Add<Probe>(this);
    Note("built");
  });
  Instantiate("Things/Thing");
  // The probe is added before "built" is noted but wakes after it, so a template's code can finish
  // setting up first.
  EXPECT_EQ(Notes(), "built Thing(Clone).create Thing(Clone).enable");
  EXPECT_THROW(Instantiate("Things/Absent"), std::logic_error);
}

}  // namespace
}  // namespace dozen
