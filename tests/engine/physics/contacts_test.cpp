// Contact reports: who hears what, when, and when it stops.
#include <algorithm>

#include "physics_fixture.h"

namespace {

using eng::Entity;
using eng::Vec2;
using eng::Vec3;
using test::Body;

// The tests here overlap colliders, run frames that hold one physics step each, and read the
// fixture's journal, where the order and step number of the reports matter as much as their kind.
// A touching pair gives an enter report at its first step and a stay at the later ones. No report
// marks the end of a contact, so an ending shows only as silence. The parameterised suites run one
// body over a table of cases; the others change the world between calls to steps.
class ContactsTest : public test::PhysicsTest {};

struct PairCase {
  const char* name;
  Body a, b;
  bool aTrigger, bTrigger;
  const char* expected;  // "enter"/"tenter", or "" for no contact at all
};

class ContactPairs : public test::PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

// Two overlapping circles: which kind of report, if any, each body pairing gives.
TEST_P(ContactPairs, BeginOnceThenLastEveryStep) {
  const PairCase& k = GetParam();
  Entity& a = circle("a", Vec2(0, 0), 0.5f, k.a, k.aTrigger);
  // The centres are 0.8 apart and the radii add up to 1.0, so the pair overlaps by 0.2 from the
  // first step.
  Entity& b = circle("b", Vec2(0.8f, 0), 0.5f, k.b, k.bTrigger);
  logContacts(a);
  logContacts(b);
  steps(3);
  std::string enter = k.expected, stay = enter == "tenter" ? "tstay" : "stay";
  if (enter.empty()) {
    // The message after << is built only when the check fails, so front() is not reached on an
    // empty journal.
    EXPECT_TRUE(journal.empty()) << journal.front();
    return;
  }
  // The order is part of the check: within a step a hears before b, and the first step gives the
  // enter while steps 2 and 3 give stays.
  std::vector<std::string> want = {"a:" + enter + ":b@1", "b:" + enter + ":a@1", "a:" + stay + ":b@2",
                                   "b:" + stay + ":a@2", "a:" + stay + ":b@3", "b:" + stay + ":a@3"};
  EXPECT_EQ(journal, want);
}

// A pair reports only if a dynamic body takes part: the rows that expect a report have one in a,
// and the last three have none, so they stay silent even where b is a trigger. One trigger is
// enough to make both sides hear tenter. Body::None is a collider with no rigidbody, a separate
// case from Body::Static.
INSTANTIATE_TEST_SUITE_P(
    Bodies, ContactPairs,
    ::testing::Values(PairCase{"DynamicDynamic", Body::Dynamic, Body::Dynamic, false, false, "enter"},
                      PairCase{"DynamicStaticShape", Body::Dynamic, Body::None, false, false, "enter"},
                      PairCase{"DynamicStaticBody", Body::Dynamic, Body::Static, false, false, "enter"},
                      PairCase{"DynamicKinematic", Body::Dynamic, Body::Kinematic, false, false, "enter"},
                      PairCase{"TriggerOnDynamic", Body::Dynamic, Body::None, false, true, "tenter"},
                      PairCase{"DynamicTrigger", Body::Dynamic, Body::None, true, false, "tenter"},
                      PairCase{"TwoTriggers", Body::Dynamic, Body::Dynamic, true, true, "tenter"},
                      PairCase{"KinematicStatic", Body::Kinematic, Body::None, false, false, ""},
                      PairCase{"KinematicKinematic", Body::Kinematic, Body::Kinematic, false, false, ""},
                      PairCase{"StaticStatic", Body::None, Body::None, false, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactsTest, EveryComponentOfBothEntitiesHears) {
  Entity& a = circle("a", Vec2(0, 0));
  Entity& b = circle("b", Vec2(0.5f, 0), 0.5f, Body::None, true);
  // Two logs on one entity need labels of their own, or their lines could not be told apart. Both
  // hear the same contact, in the order they were added, before b's log does.
  logContacts(a, "a1");
  logContacts(a, "a2");
  logContacts(b, "b1");
  steps(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a1:tenter:b@1", "a2:tenter:b@1", "b1:tenter:a@1"}));
}

TEST_F(ContactsTest, TwoPiecesOfOneColliderMakeOneContact) {
  // A hero standing in the corner of an edge loop touches two of its segments.
  Entity& wall = world.create("wall");
  auto& edge = wall.add<eng::EdgeCollider2D>();
  edge.points = {Vec2(-2, -2), Vec2(2, -2), Vec2(2, 2), Vec2(-2, 2)};
  edge.loop = true;
  // The right side at x = 2 and the top at y = 2 are both 0.3 from the centre, within the radius
  // of 0.5. Contacts are counted per pair of colliders, not per segment, so each step still gives
  // one line.
  Entity& hero = circle("hero", Vec2(1.7f, 1.7f));
  logContacts(hero);
  steps(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"hero:enter:wall@1", "hero:stay:wall@2"}));
}

TEST_F(ContactsTest, SeparatingEndsTheContactAndTouchingAgainBeginsAnew) {
  Entity& a = circle("a", Vec2(0, 0), 0.5f, Body::Kinematic);
  circle("b", Vec2(0.5f, 0), 0.5f, Body::Dynamic, true);
  logContacts(a);
  steps(2);
  // At x = 10 the circles are far apart, so steps 3 and 4 add nothing. The pair must be forgotten
  // meanwhile: when a returns to b's own position, step 5 gives tenter again, not tstay.
  a.transform().setPosition(Vec3(10, 0, 0));
  steps(2);
  a.transform().setPosition(Vec3(0.5f, 0, 0));
  steps(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:tenter:b@1", "a:tstay:b@2", "a:tenter:b@5"}));
  EXPECT_EQ(physics().touchingPairs(), 1u);
}

struct StopCase {
  const char* name;
  void (*act)(eng::World&, Entity& other);
};

class ContactStops : public test::PhysicsTest, public ::testing::WithParamInterface<StopCase> {};

// After the other entity goes away, is deactivated or loses its collider, neither side hears of it again.
TEST_P(ContactStops, NothingAfterTheOtherSideGoes) {
  Entity& hero = circle("hero", Vec2(0, 0));
  Entity& monster = circle("monster", Vec2(0.8f, 0));
  logContacts(hero);
  logContacts(monster);
  steps(2);
  // Two enters and two stays prove the contact was running; without that, the silence below would
  // prove nothing.
  ASSERT_EQ(journal.size(), 4u);
  GetParam().act(world, monster);
  journal.clear();
  steps(3);
  EXPECT_TRUE(journal.empty()) << journal.front();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ContactStops,
    ::testing::Values(StopCase{"Destroyed", [](eng::World& w, Entity& e) { w.destroy(e); }},
                      StopCase{"Deactivated", [](eng::World&, Entity& e) { e.setActive(false); }},
                      StopCase{"ColliderDisabled",
                               [](eng::World&, Entity& e) { e.get<eng::Collider2D>()->setEnabled(false); }},
                      StopCase{"ParentDeactivated",
                               [](eng::World& w, Entity& e) {
                                 // The monster's own active flag is left alone; it must fall
                                 // silent only because an entity above it is inactive.
                                 Entity& parent = w.create("parent");
                                 e.transform().setParent(&parent.transform());
                                 parent.setActive(false);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// Kills whatever touches it, from inside the report.
struct KillOnTouch : eng::ComponentOf<KillOnTouch> {
  bool deactivate = false;
  void onCollisionEnter2D(Entity& other) override {
    if (deactivate)
      other.setActive(false);
    else
      world().destroy(other);
  }
};

TEST_F(ContactsTest, AHandlerThatRemovesTheOtherSideSilencesTheRestOfTheStep) {
  for (bool deactivate : {false, true}) {
    journal.clear();
    Entity& spike = circle(deactivate ? "spikeD" : "spike", Vec2(0, 0), 0.5f, Body::Static);
    // Must be added before the log: components hear a report in the order they were added, so a
    // log in front would write its enter line before the monster is removed.
    spike.add<KillOnTouch>().deactivate = deactivate;
    logContacts(spike);
    Entity& monster = circle("monster", Vec2(0.8f, 0));
    logContacts(monster);
    steps(3);
    // The spike's own log comes after the killer in its list, and the monster's side is never told.
    EXPECT_TRUE(journal.empty()) << (deactivate ? "deactivated: " : "destroyed: ") << journal.front();
    // Clears the spot: the second round puts a new spike and monster at the same places, and the
    // old spike would touch that monster too.
    world.destroy(spike);
    steps(1);
  }
}

TEST_F(ContactsTest, ReactivatedEntityBeginsAgain) {
  Entity& hero = circle("hero", Vec2(0, 0));
  Entity& coin = circle("coin", Vec2(0.5f, 0), 0.3f, Body::None, true);
  logContacts(hero);
  steps(1);
  coin.setActive(false);
  steps(2);
  // Steps 2 and 3 passed without the coin, so the pair was dropped and step 4 is a new tenter.
  coin.setActive(true);
  steps(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"hero:tenter:coin@1", "hero:tenter:coin@4", "hero:tstay:coin@5"}));
}

TEST_F(ContactsTest, ColliderAddedAtRunTimeJoinsAtTheNextStep) {
  Entity& hero = circle("hero", Vec2(0, 0));
  logContacts(hero);
  steps(1);
  Entity& bullet = world.create("bullet");
  bullet.transform().setPosition(Vec3(0.3f, 0, 0));
  bullet.add<eng::CircleCollider2D>().isTrigger = true;
  steps(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"hero:tenter:bullet@2"}));
}

TEST_F(ContactsTest, TimeScaleZeroStepsNothing) {
  Entity& a = circle("a", Vec2(0, 0));
  circle("b", Vec2(0.8f, 0));
  logContacts(a);
  // Gives a something to do: if even one step ran, the position check below would see it move.
  a.get<eng::Rigidbody2D>()->setVelocity(Vec2(3, 0));
  world.time().timeScale = 0.0f;
  steps(10);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(physics().stepCount(), 0u);
  EXPECT_EQ(a.transform().position(), Vec3(0, 0, 0));
  world.time().timeScale = 1.0f;
  steps(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:enter:b@1"}));
}

TEST_F(ContactsTest, AGrownRadiusTouchesAtTheNextStep) {
  Entity& hero = circle("hero", Vec2(0, 0));
  Entity& aura = circle("aura", Vec2(2, 0), 0.5f, Body::None, true);
  logContacts(hero);
  steps(2);
  EXPECT_TRUE(journal.empty());
  // The radii add up to 1.0 at first, short of the distance of 2; with 1.8 they reach 2.3, and the
  // next step has to notice the changed field.
  aura.get<eng::CircleCollider2D>()->radius = 1.8f;
  steps(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"hero:tenter:aura@3"}));
}

TEST_F(ContactsTest, ACollidersScaledToNothingTouchesNothing) {
  Entity& hero = circle("hero", Vec2(0, 0));
  Entity& hazard = circle("hazard", Vec2(0.5f, 0), 0.5f, Body::None, true);
  // At scale zero the hazard shrinks to a point 0.5 from the hero's centre, exactly on its rim,
  // and that must not count as a touch.
  hazard.transform().setLocalScale(Vec3(0.0f));
  logContacts(hero);
  steps(2);
  EXPECT_TRUE(journal.empty());
  hazard.transform().setLocalScale(Vec3(1.0f));
  steps(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"hero:tenter:hazard@3"}));
}

// ---------------------------------------------------------------- layers

struct LayerCase {
  const char* name;
  const char* a;
  const char* b;
  bool touch;
};

class LayerMatrix : public test::PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerMatrix, PairsTouchOnlyWhereTheMatrixAllows) {
  auto& p = physics();
  int hero = p.addLayer("hero"), monster = p.addLayer("monster"), gem = p.addLayer("gem");
  p.setLayerCollision(monster, gem, false);
  p.setLayerCollision(gem, gem, false);
  // The rule was set as (monster, gem) and is read as (gem, monster): the matrix is symmetric, and
  // one call covers both orders.
  ASSERT_FALSE(p.layersCollide(gem, monster));
  ASSERT_TRUE(p.layersCollide(hero, hero));

  const LayerCase& k = GetParam();
  Entity& a = circle("a", Vec2(0, 0));
  Entity& b = circle("b", Vec2(0.8f, 0));
  a.get<eng::Collider2D>()->layer = p.layer(k.a);
  b.get<eng::Collider2D>()->layer = p.layer(k.b);
  logContacts(a);
  steps(1);
  EXPECT_EQ(!journal.empty(), k.touch);
}

INSTANTIATE_TEST_SUITE_P(Matrix, LayerMatrix,
                         ::testing::Values(LayerCase{"HeroMonster", "hero", "monster", true},
                                           LayerCase{"MonsterGem", "monster", "gem", false},
                                           LayerCase{"GemMonster", "gem", "monster", false},
                                           LayerCase{"GemGem", "gem", "gem", false},
                                           LayerCase{"HeroGem", "hero", "gem", true},
                                           LayerCase{"DefaultGem", "Default", "gem", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactsTest, TurningALayerPairOffEndsContactsInProgress) {
  auto& p = physics();
  int hero = p.addLayer("hero"), monster = p.addLayer("monster");
  Entity& a = circle("a", Vec2(0, 0));
  Entity& b = circle("b", Vec2(0.8f, 0), 0.5f, Body::None, true);
  a.get<eng::Collider2D>()->layer = hero;
  b.get<eng::Collider2D>()->layer = monster;
  logContacts(a);
  steps(2);
  // The circles still overlap, 0.8 apart with radii of 1.0 in sum, so only the matrix can end the
  // pair; steps 3 and 4 are silent.
  p.setLayerCollision(hero, monster, false);
  steps(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:tenter:b@1", "a:tstay:b@2"}));
}

TEST_F(ContactsTest, LayerNamesAndBadLayers) {
  auto& p = physics();
  EXPECT_EQ(p.layer("Default"), 0);
  int monster = p.addLayer("monster");
  EXPECT_EQ(p.addLayer("monster"), monster);
  EXPECT_EQ(p.layer("nope"), -1);
  // An unknown name adds no bit to the mask but is named in the log, so a misspelt layer shows up
  // there.
  EXPECT_EQ(p.maskOf({"monster", "nope"}), eng::layerBit(monster));
  EXPECT_TRUE(world.log().contains("nope"));
  EXPECT_EQ(p.addLayer(""), -1);
  // Default and monster already hold two of the 32 layers, so at most l0 to l29 fit; l35 is
  // refused and looks up as -1.
  for (int i = 0; i < 40; ++i) p.addLayer("l" + std::to_string(i));
  EXPECT_EQ(p.layer("l35"), -1);
  EXPECT_TRUE(world.log().contains("all 32 are taken"));

  // A collider with a layer out of range falls back to Default, with one line.
  Entity& a = circle("a", Vec2(0, 0));
  Entity& b = circle("b", Vec2(0.8f, 0));
  a.get<eng::Collider2D>()->layer = 77;
  logContacts(b);
  steps(1);
  // The field on the collider itself is rewritten, and the pair still touches: b hears one enter.
  EXPECT_EQ(a.get<eng::Collider2D>()->layer, 0);
  EXPECT_TRUE(world.log().contains("layer 77"));
  EXPECT_EQ(journal.size(), 1u);
}

// Lasting contacts go only to components that listen for them, and a type says so by overriding a stay
// handler: its own, one of a base in between, or (unknown) any type derived from a component type.
struct EnterOnly : eng::ComponentOf<EnterOnly> {
  int enters = 0;
  void onCollisionEnter2D(eng::Entity&) override { ++enters; }
};
struct StayCounter : eng::ComponentOf<StayCounter> {
  int stays = 0;
  void onTriggerStay2D(eng::Entity&) override { ++stays; }
};
struct LoudStayCounter final : StayCounter {
  int collisionStays = 0;
  void onCollisionStay2D(eng::Entity&) override { ++collisionStays; }
  // Has to be written out here: the base is ComponentOf<StayCounter>, so nothing inherited is made
  // in terms of LoudStayCounter, and a copy must carry collisionStays as well as stays.
  std::unique_ptr<eng::Component> clone() const override { return std::make_unique<LoudStayCounter>(*this); }
};

TEST_F(ContactsTest, StayReportsReachEveryListenerAndOnlyListenersAreAsked) {
  constexpr std::uint8_t both = eng::Component::kCollisionStayHandler | eng::Component::kTriggerStayHandler;
  Entity& a = circle("a", Vec2(0, 0));
  Entity& b = circle("b", Vec2(0.5f, 0));
  auto& enterOnly = a.add<EnterOnly>();
  auto& loud = b.add<LoudStayCounter>();
  logContacts(b);
  EXPECT_EQ(enterOnly.hooks() & both, 0);
  EXPECT_EQ(a.get<eng::CircleCollider2D>()->hooks() & both, 0);
  EXPECT_EQ(a.get<eng::Rigidbody2D>()->hooks() & both, 0);
  EXPECT_EQ(eng::Component::kTriggerStayHandler, world.create("t").add<StayCounter>().hooks() & both);
  EXPECT_EQ(loud.hooks() & both, both) << "derived from a component type: counts as listening";
  EXPECT_EQ(b.get<test::ContactLog>()->hooks() & both, both);
  steps(3);
  EXPECT_EQ(enterOnly.enters, 1);
  EXPECT_EQ(loud.collisionStays, 2) << "the stay of a type derived from a component type";
  EXPECT_EQ(loud.stays, 0) << "a collision, not a trigger";
  EXPECT_EQ(journal, (std::vector<std::string>{"b:enter:a@1", "b:stay:a@2", "b:stay:a@3"}));
}

TEST_F(ContactsTest, AListenerAddedToATouchingPairHearsItsStaysAndOneDestroyedNoMore) {
  Entity& a = circle("a", Vec2(0, 0));
  Entity& b = circle("b", Vec2(0.5f, 0));
  steps(2);  // touching, and nobody listens
  auto& late = b.add<LoudStayCounter>();
  steps(2);
  // Steps 3 and 4 each bring a stay, so the pair has to be kept as touching even while nobody
  // listens.
  EXPECT_EQ(late.collisionStays, 2) << "the pair was touching before the listener came";
  auto& other = a.add<LoudStayCounter>();
  world.destroy(late);
  steps(2);
  EXPECT_EQ(other.collisionStays, 2);
  // The entity's combined bits have to drop once its last listener is gone. The loss on b does not
  // touch a, whose listener heard steps 5 and 6.
  EXPECT_EQ(b.componentHooks() & eng::Component::kCollisionStayHandler, 0) << "b has no listener left";
  world.destroy(other);
  steps(1);
  EXPECT_EQ(a.componentHooks() & eng::Component::kCollisionStayHandler, 0);
}

}  // namespace
