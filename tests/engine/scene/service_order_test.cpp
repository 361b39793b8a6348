// The services' order within a phase comes from their rows in ServiceOrder, not from when they were made.
#include <algorithm>
#include <string>
#include <vector>

#include "support/fixture.h"

namespace {

using eng::ServiceOrder;

std::vector<std::string>* journal = nullptr;

// A service on one row that writes every hook it receives into the journal, under the row's number.
template <ServiceOrder Row>
struct Journaling : eng::Service {
  static constexpr ServiceOrder order = Row;
  explicit Journaling(eng::World&) {}
  static std::string label() { return std::to_string(int(Row)); }
  void note(const char* hook) { journal->push_back(label() + "." + hook); }
  void input(eng::World&) override { note("input"); }
  void fixedStep(eng::World&, float) override { note("fixed"); }
  void particles(eng::World&, float) override { note("particles"); }
  void animation(eng::World&, float) override { note("animation"); }
  void render(eng::World&) override { note("render"); }
  void endFrame(eng::World&) override { note("end"); }
  void sceneUnloaded(eng::World&) override { note("unloaded"); }
};
using First = Journaling<ServiceOrder::ui>;
using Second = Journaling<ServiceOrder::inputDriver>;
using Third = Journaling<ServiceOrder::frameStats>;

class ServiceOrderTest : public test::WorldTest {
 protected:
  ServiceOrderTest() { journal = &calls; }
  ~ServiceOrderTest() override { journal = nullptr; }
  // The labels of the services that received `hook`, in the order they received it.
  std::vector<std::string> receivers(const std::string& hook) const {
    std::vector<std::string> out;
    for (auto& c : calls)
      if (c.ends_with("." + hook)) out.push_back(c.substr(0, c.find('.')));
    return out;
  }
  std::vector<std::string> calls;
};

TEST_F(ServiceOrderTest, EveryPhaseCallsTheRowsTopDownWhateverOrderTheyWereMadeIn) {
  const std::vector<std::string> table = {First::label(), Second::label(), Third::label()};
  std::string made = "123";
  do {
    calls.clear();
    eng::World w;
    w.log().setEcho(false);
    w.setRenderEnabled(true);
    w.scenes().add("s", [](eng::World& x) { x.create("x"); });
    for (char c : made) {
      if (c == '1') w.service<First>();
      if (c == '2') w.service<Second>();
      if (c == '3') w.service<Third>();
    }
    w.step(0.02f);  // long enough for one fixed step
    w.loadScene("s");
    for (const char* hook : {"input", "fixed", "particles", "animation", "render", "end", "unloaded"})
      EXPECT_EQ(receivers(hook), table) << "made in the order " << made << ", hook " << hook;
  } while (std::next_permutation(made.begin(), made.end()));
}

// Made while a phase walks the services: it is not called in that phase, and from the next one on it
// stands on its own row.
struct Maker : eng::Service {
  static constexpr ServiceOrder order = ServiceOrder::audio;
  explicit Maker(eng::World&) {}
  void input(eng::World& w) override {
    journal->push_back("maker.input");
    w.service<First>();
  }
};

TEST_F(ServiceOrderTest, OneMadeDuringAPhaseJoinsFromTheNextPhaseOn) {
  world.service<Maker>();
  world.service<Third>();
  world.step(0.02f);
  const std::string first = First::label(), third = Third::label();
  const std::vector<std::string> want = {"maker.input", third + ".input", first + ".fixed", third + ".fixed"};
  ASSERT_GE(calls.size(), want.size());
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + long(want.size())), want);
  calls.clear();
  world.step(0.02f);
  EXPECT_EQ(receivers("input"), (std::vector<std::string>{first, "maker", third}));
}

// Notes, as the world goes, whether the service made before it can still be found.
struct Watcher : eng::Service {
  static constexpr ServiceOrder order = ServiceOrder::keepsState;
  explicit Watcher(eng::World& w) : world(w) {}
  ~Watcher() override { journal->push_back(world.findService<First>() ? "first still found" : "first gone"); }
  eng::World& world;
};

TEST_F(ServiceOrderTest, EachWorldHasItsOwnServicesFoundOnlyOnceMadeAndGoneInTheOrderMade) {
  {
    eng::World a, b;
    a.log().setEcho(false);
    b.log().setEcho(false);
    EXPECT_EQ(a.findService<First>(), nullptr);
    First& inA = a.service<First>();
    EXPECT_EQ(a.findService<First>(), &inA);
    EXPECT_EQ(&a.service<First>(), &inA) << "made once";
    EXPECT_EQ(b.findService<First>(), nullptr) << "another world has not made one";
    EXPECT_NE(&b.service<First>(), &inA);
    b.service<Watcher>();
    a.service<Watcher>();
  }
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "first gone"), 2);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "first still found"), 0);
}

}  // namespace
