// The World's frame: when starts run, when destruction happens, what lookups see.
#include <string>
#include <vector>

#include "support/fixture.h"

namespace {

using eng::Entity;
using eng::Ref;

// Writes what happens to it into a shared journal.
struct Probe : eng::ComponentOf<Probe> {
  // Not owned: it points at the fixture's journal. It is null until probe() sets it, and note()
  // then records nothing.
  std::vector<std::string>* journal = nullptr;
  std::string label;
  // Both run after the probe has written its own entry, so whatever a callback creates or destroys
  // shows up later in the journal than the call that caused it.
  std::function<void(Probe&)> onStart, onUpdate;
  void note(const std::string& what) {
    if (journal) journal->push_back(label + "." + what);
  }
  void start() override {
    note("start");
    if (onStart) onStart(*this);
  }
  void update() override {
    note("update");
    if (onUpdate) onUpdate(*this);
  }
  void lateUpdate() override { note("late"); }
  void onDestroy() override { note("destroy"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
};

class FrameTest : public test::WorldTest {
 protected:
  // The world goes first: its last onDestroy calls still write to the journal.
  ~FrameTest() override { worldPtr.reset(); }
  // The journal is set after add(), so anything a probe reported while being added would find a
  // null pointer and leave no entry.
  Probe& probe(Entity& e, const std::string& label) {
    auto& p = e.add<Probe>();
    p.journal = &journal;
    p.label = label;
    return p;
  }
  // One list for all the probes of a test, so it shows the order across entities as well as within
  // one. Members of a derived class are destroyed before those of its base, so without the reset
  // in the destructor the world would outlive this vector while probes still point at it.
  std::vector<std::string> journal;
};

TEST_F(FrameTest, SceneLoadRunsEveryStartBeforeAnyUpdate) {
  scene("s", [this](eng::World& w) {
    probe(w.create("a"), "a");
    probe(w.create("b"), "b");
  });
  frames(2);
  // Each phase covers both entities before the next begins, so b.update comes before a.late. The
  // second frame repeats the updates and lates without the starts.
  std::vector<std::string> want = {"a.start", "b.start", "a.update", "b.update", "a.late", "b.late",
                                   "a.update", "b.update", "a.late", "b.late"};
  EXPECT_EQ(journal, want);
}

TEST_F(FrameTest, EntityCreatedDuringAFrameStartsBeforeItsFirstUpdate) {
  scene("s", [this](eng::World& w) {
    auto& maker = probe(w.create("maker"), "maker");
    maker.onUpdate = [this](Probe& self) {
      // frameCount is already 1 while the first frame's updates run, so the entity is made once,
      // in the middle of that update phase.
      if (self.world().time().frameCount == 1) probe(self.world().create("made"), "made");
    };
  });
  frames(2);
  // The first three entries are frame 1: the new entity gets neither an update nor a late there.
  // Its start opens frame 2, ahead of even the maker's update.
  std::vector<std::string> want = {"maker.start", "maker.update", "maker.late",
                                   "made.start",  "maker.update", "made.update", "maker.late", "made.late"};
  EXPECT_EQ(journal, want);
}

TEST_F(FrameTest, EntityCreatedByAStartStartsInTheSamePhase) {
  scene("s", [this](eng::World& w) {
    auto& a = probe(w.create("a"), "a");
    // The child gets no onStart of its own, so the chain ends after one step. Only one frame is
    // run, so the start phase itself has to pick up what is added while it is running.
    a.onStart = [this](Probe& self) { probe(self.world().create("child"), "child"); };
  });
  frames(1);
  std::vector<std::string> want = {"a.start", "child.start", "a.update", "child.update", "a.late", "child.late"};
  EXPECT_EQ(journal, want);
}

TEST_F(FrameTest, InactiveEntityStartsWhenItFirstBecomesActive) {
  Entity* sleeper = nullptr;
  scene("s", [&](eng::World& w) {
    auto& parent = w.create("parent");
    // Switched off before the sleeper exists, so the sleeper is never active in the hierarchy up
    // to the moment the parent is switched on, although nobody turns the sleeper itself off.
    parent.setActive(false);
    sleeper = &w.create("sleeper", &parent);
    probe(*sleeper, "z");
  });
  frames(3);
  EXPECT_TRUE(journal.empty());
  sleeper->parent()->setActive(true);
  frames(1);
  sleeper->parent()->setActive(false);
  frames(1);
  sleeper->parent()->setActive(true);
  // The first activation gives a start and no enable. Later switches are reported at once:
  // z.enable is there although no frame follows the last setActive(true). There is no second
  // start, and the frame spent inactive adds nothing.
  std::vector<std::string> want = {"z.start", "z.update", "z.late", "z.disable", "z.enable"};
  EXPECT_EQ(journal, want);
}

TEST_F(FrameTest, DestructionWaitsForTheEndOfTheFrameAndTakesChildren) {
  Ref<Entity> parent, kid;
  Ref<Probe> kidProbe;
  bool foundAfterMark = false, taggedAfterMark = false;
  scene("s", [&](eng::World& w) {
    auto& p = w.create("parent");
    p.setTag("Finish");
    probe(p, "p");
    auto& k = w.create("kid", &p);
    kidProbe = &probe(k, "k");
    parent = p;
    kid = k;
    auto& killer = probe(w.create("killer"), "killer");
    // The killer is created last, so p and k have already had their update when it marks them.
    // Their late entries are what shows that marked entities keep running.
    killer.onUpdate = [&](Probe& self) {
      // The test of parent guards the dereference below, because a Ref reads null once its target
      // is gone.
      if (self.world().time().frameCount != 2 || !parent) return;
      self.world().destroy(*parent);
      // Until the frame ends a marked entity is still there to be found.
      foundAfterMark = self.world().find("parent") == parent.get();
      taggedAfterMark = self.world().findWithTag("Finish").size() == 1;
    };
  });
  frames(1);
  // Drops the first frame's starts and updates, so the list compared below covers just the frame
  // in which destroy() is called.
  journal.clear();
  frames(1);
  EXPECT_TRUE(foundAfterMark);
  EXPECT_TRUE(taggedAfterMark);
  // Only the parent was passed to destroy(), yet the refs to its child and to the child's
  // component must read null as well.
  EXPECT_FALSE(parent);
  EXPECT_FALSE(kid);
  EXPECT_FALSE(kidProbe);
  EXPECT_EQ(world.find("parent"), nullptr);
  EXPECT_TRUE(world.findWithTag("Finish").empty());
  // Marked entities still finish the frame they were marked in; the child's onDestroy comes first.
  std::vector<std::string> want = {"p.update", "k.update", "killer.update", "p.late", "k.late", "killer.late",
                                   "k.destroy", "p.destroy"};
  EXPECT_EQ(journal, want);
}

TEST_F(FrameTest, DestroyingAComponentLeavesItsEntity) {
  Ref<Probe> p;
  Ref<Entity> e;
  scene("s", [&](eng::World& w) {
    e = w.create("e");
    p = &probe(*e, "p");
  });
  frames(1);
  // Called between frames, so the component is only marked: the ref stays good until the next
  // frame has ended.
  world.destroy(*p);
  EXPECT_TRUE(p);
  frames(1);
  EXPECT_FALSE(p);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->get<Probe>(), nullptr);
}

TEST_F(FrameTest, TimeScaleZeroFreezesDtButFramesRun) {
  std::vector<float> dts;
  scene("s", [&](eng::World& w) {
    auto& p = probe(w.create("p"), "p");
    p.onUpdate = [&](Probe& self) { dts.push_back(self.world().time().deltaTime); };
  });
  world.time().timeScale = 0.0f;
  frames(3, 0.05f);
  world.time().timeScale = 2.0f;
  frames(1, 0.05f);
  // One entry for each of the four frames, which shows that a zero scale stops time but not the
  // calls. The first three give 0.05 * 0 = 0 and the last 0.05 * 2 = 0.1, while the unscaled delta
  // stays at 0.05.
  ASSERT_EQ(dts.size(), 4u);
  EXPECT_EQ(dts[0], 0.0f);
  EXPECT_EQ(dts[2], 0.0f);
  EXPECT_FLOAT_EQ(dts[3], 0.1f);
  EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 0.05f);
}

TEST_F(FrameTest, TimeScaleSurvivesSceneLoads) {
  world.scenes().add("a", [](eng::World& w) { w.create("x"); });
  world.scenes().add("b", [](eng::World& w) { w.create("y"); });
  world.loadScene("a");
  // Set between the two loads, so only the second load could undo it.
  world.time().timeScale = 0.0f;
  world.loadScene("b");
  EXPECT_EQ(world.time().timeScale, 0.0f);
}

// Counts physics steps: a service on the fixed step.
struct StepCounter : eng::Service {
  static constexpr eng::ServiceOrder order = eng::ServiceOrder::physics;
  explicit StepCounter(eng::World&) {}
  int steps = 0;
  void fixedStep(eng::World&, float) override { ++steps; }
};

TEST_F(FrameTest, FixedStepRunsOnScaledTime) {
  // Asked for before the first frame, so that the service is in the world while the frames run.
  auto& counter = world.service<StepCounter>();
  frames(10, 0.01f);  // 0.1 s of scaled time: five 0.02 s steps (floating point may leave the fifth pending)
  EXPECT_GE(counter.steps, 4);
  EXPECT_LE(counter.steps, 5);
  int before = counter.steps;
  world.time().timeScale = 0.0f;
  // 100 frames of 0.05 s are 5 s of unscaled time, enough for 250 steps of 0.02 s. On scaled time
  // they add nothing, so the count must not move.
  frames(100, 0.05f);
  EXPECT_EQ(counter.steps, before);
}

TEST_F(FrameTest, SceneLoadTakesEffectAtTheEndOfTheFrame) {
  bool oldStillThereDuringFrame = false;
  world.scenes().add("first", [&](eng::World& w) {
    auto& p = probe(w.create("old"), "old");
    p.onUpdate = [&](Probe& self) {
      if (self.world().time().frameCount != 1) return;
      // Only a request at this point: the old scene's entity and name are read straight afterwards
      // and must be unchanged.
      self.world().loadScene("second");
      oldStillThereDuringFrame = self.world().find("old") != nullptr && self.world().sceneName() == "first";
    };
  });
  world.scenes().add("second", [&](eng::World& w) { probe(w.create("new"), "new"); });
  world.loadScene("first");
  frames(2);
  EXPECT_TRUE(oldStillThereDuringFrame);
  EXPECT_EQ(world.sceneName(), "second");
  EXPECT_EQ(world.find("old"), nullptr);
  ASSERT_NE(world.find("new"), nullptr);
  // The old entity still gets its late after the request and is destroyed as the frame closes. The
  // new scene's entity then has the whole second frame, beginning with its start.
  std::vector<std::string> want = {"old.start", "old.update", "old.late", "old.destroy", "new.start",
                                   "new.update", "new.late"};
  EXPECT_EQ(journal, want);
}

TEST_F(FrameTest, UnknownSceneIsLoggedAndIgnored) {
  scene("here", [](eng::World& w) { w.create("stay"); });
  // An unregistered name must neither empty the running scene nor change its name; it only appears
  // in the log.
  world.loadScene("nowhere");
  frames(1);
  EXPECT_EQ(world.sceneName(), "here");
  EXPECT_NE(world.find("stay"), nullptr);
  EXPECT_TRUE(world.log().contains("nowhere"));
}

// The frame calls update and lateUpdate only where a type has its own; a type derived from a component
// type, an update inherited from a base in between, and a direct Component are all still called.
struct Quiet : eng::ComponentOf<Quiet> {
  int starts = 0;
  void start() override { ++starts; }
};
// ComponentOf<Quiet> is given Quiet as its type, so this class overrides clone() to copy itself
// whole, with its own counters.
struct LoudQuiet final : Quiet {
  int updates = 0, lates = 0;
  void update() override { ++updates; }
  void lateUpdate() override { ++lates; }
  std::unique_ptr<eng::Component> clone() const override { return std::make_unique<LoudQuiet>(*this); }
};
struct Counting : eng::Component {
  int updates = 0;
  void update() override { ++updates; }
};
// Puts the update between ComponentOf and the final type. CountedTwice declares nothing itself, so
// looking only at what the final class declares would miss it.
template <class T>
struct CountingOf : eng::ComponentOf<T> {
  int updates = 0;
  void update() override { ++updates; }
};
struct CountedTwice final : CountingOf<CountedTwice> {};
// Comes from Component without ComponentOf in between, so it writes clone() and resetFrom()
// itself.
struct Direct final : Counting {
  std::unique_ptr<eng::Component> clone() const override { return std::make_unique<Direct>(*this); }
  void resetFrom(const eng::Component& s) override { eng::detail::resetAs(*this, s); }
};

TEST_F(FrameTest, UpdatesReachEveryTypeThatHasOne) {
  Entity& e = world.create("e");
  auto& quiet = e.add<Quiet>();
  auto& loud = e.add<LoudQuiet>();
  auto& inherited = e.add<CountedTwice>();
  auto& direct = e.add<Direct>();
  // Three frames make 3 the only right count: 0 would mean a type was wrongly taken to have no
  // update, and 6 that it was called twice a frame.
  frames(3);
  EXPECT_EQ(quiet.starts, 1);
  // Quiet overrides start alone, so neither bit may be set, and its start must have run all the
  // same.
  EXPECT_EQ(quiet.hooks() & (eng::Component::kUpdateHook | eng::Component::kLateUpdateHook), 0);
  EXPECT_EQ(loud.updates, 3);
  EXPECT_EQ(loud.lates, 3);
  EXPECT_EQ(inherited.updates, 3);
  EXPECT_EQ(direct.updates, 3);
  e.setActive(false);
  frames(1);
  EXPECT_EQ(loud.updates, 3) << "an inactive entity is not updated";
}

}  // namespace
