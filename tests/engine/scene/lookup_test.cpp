// Names, tags, refs and template copies.
#include <string>
#include <vector>

#include "engine/scene/kept_find.h"
#include "support/fixture.h"

namespace {

using eng::Entity;
using eng::Ref;

// Holds refs to an entity, to a component and in a vector, beside a plain value, so the copy tests
// can check that refs are redirected while ordinary data is simply carried over.
struct Holder : eng::ComponentOf<Holder> {
  Ref<Entity> target;
  Ref<Holder> peer;
  std::vector<Ref<Entity>> many;
  int value = 0;
};

class LookupTest : public test::WorldTest {};

TEST_F(LookupTest, FindByNameSeesActiveEntitiesAndTheFirstCreatedWins) {
  struct Case {
    const char* what;
    bool firstActive, secondActive;
    int want;  // 0 none, 1 first, 2 second
  };
  const Case cases[] = {
      {"both active", true, true, 1},
      {"first inactive", false, true, 2},
      {"none active", false, false, 0},
  };
  for (auto& c : cases) {
    // Each case gets a world of its own; in a shared one the "dup" entities of earlier cases would
    // be found first.
    eng::World w;
    w.log().setEcho(false);
    Entity& a = w.create("dup");
    Entity& b = w.create("dup");
    a.setActive(c.firstActive);
    b.setActive(c.secondActive);
    Entity* want = c.want == 1 ? &a : c.want == 2 ? &b : nullptr;
    EXPECT_EQ(w.find("dup"), want) << c.what;
  }
}

TEST_F(LookupTest, InactiveParentHidesChildFromFind) {
  Entity& p = world.create("p");
  world.create("c", &p);
  // Only the parent is switched, so find() has to go by activity in the hierarchy and not by the
  // child's own flag.
  p.setActive(false);
  EXPECT_EQ(world.find("c"), nullptr);
  p.setActive(true);
  EXPECT_NE(world.find("c"), nullptr);
}

TEST_F(LookupTest, RenameMovesTheEntityInTheIndexButKeepsCreationOrder) {
  Entity& older = world.create("x");
  Entity& newer = world.create("y");
  // The newer entity takes the name first, yet the older one must be found. Entries under a name
  // are ordered by creation, so a rename cannot simply append to the end of the list.
  newer.setName("z");
  older.setName("z");
  EXPECT_EQ(world.find("z"), &older);
  EXPECT_EQ(world.find("x"), nullptr);
  EXPECT_EQ(world.find("y"), nullptr);
}

TEST_F(LookupTest, TagsListActiveEntitiesInCreationOrder) {
  Entity& a = world.create("a");
  Entity& b = world.create("b");
  Entity& c = world.create("c");
  for (Entity* e : {&a, &b, &c}) e->setTag("Finish");
  // The one in the middle is hidden, so the result has to skip it and keep a before c.
  b.setActive(false);
  EXPECT_EQ(world.findWithTag("Finish"), (std::vector<Entity*>{&a, &c}));
  // Changing a tag acts at once, without a frame: c leaves one list and joins the other, and b is
  // still left out as inactive.
  c.setTag("guais");
  EXPECT_EQ(world.findWithTag("Finish"), (std::vector<Entity*>{&a}));
  EXPECT_EQ(world.findFirstWithTag("guais"), &c);
  EXPECT_TRUE(world.findWithTag("nothing").empty());
}

TEST_F(LookupTest, TagCountHoldsEveryTaggedEntityUntilItIsGone) {
  // At least what findWithTag finds: the inactive and those going this frame count too.
  Entity& a = world.create("a");
  Entity& b = world.create("b");
  Entity& c = world.create("c");
  for (Entity* e : {&a, &b, &c}) e->setTag("Finish");
  b.setActive(false);
  EXPECT_EQ(world.tagCount("Finish"), 3u);
  world.destroy(a);
  // Still 3: b counts though inactive, and a counts though marked. When the frame ends a drops
  // out, leaving 2, and retagging c then moves one from "Finish" to "guais" immediately.
  EXPECT_EQ(world.tagCount("Finish"), 3u);
  frames(1);
  EXPECT_EQ(world.tagCount("Finish"), 2u);
  c.setTag("guais");
  EXPECT_EQ(world.tagCount("Finish"), 1u);
  EXPECT_EQ(world.tagCount("guais"), 1u);
  EXPECT_EQ(world.tagCount("nothing"), 0u);
}

TEST_F(LookupTest, NamesAndTagsKeepCreationOrderWhileMostOfThemGo) {
  // Enough go at once that the lists close up their gaps; the survivors and the newcomers stay in order.
  std::vector<Entity*> all;
  for (int i = 0; i < 12; ++i) {
    Entity& e = world.create("dup");
    e.setTag("Finish");
    all.push_back(&e);
  }
  // Nine of the twelve go in one frame, leaving indices 3, 8 and 11, which must still be listed in
  // that order.
  for (int i : {0, 1, 2, 4, 5, 6, 7, 9, 10}) world.destroy(*all[std::size_t(i)]);
  frames(1);
  EXPECT_EQ(world.find("dup"), all[3]);
  EXPECT_EQ(world.findWithTag("Finish"), (std::vector<Entity*>{all[3], all[8], all[11]}));
  Entity& late = world.create("dup");
  late.setTag("Finish");
  // A hidden entity is passed over and the next in creation order answers, here all[8]. The
  // newcomer stands last in the tag list.
  all[3]->setActive(false);
  EXPECT_EQ(world.find("dup"), all[8]);
  EXPECT_EQ(world.findWithTag("Finish"), (std::vector<Entity*>{all[8], all[11], &late}));
  // Names and tags are indexed apart. all[8] loses its tag but is still found as "dup", while
  // all[11] loses that name but is still found by its tag.
  all[8]->setTag("Untagged");
  all[11]->setName("other");
  EXPECT_EQ(world.findFirstWithTag("Finish"), all[11]);
  EXPECT_EQ(world.find("dup"), all[8]);
  all[8]->setName("other");
  EXPECT_EQ(world.find("dup"), &late);
  // all[11] was given this name before all[8] was, but all[8] was created earlier and so is the
  // one found.
  EXPECT_EQ(world.find("other"), all[8]);
  // Empties both lists altogether; lookups must then give null and an empty result, with nothing
  // left over from the gaps.
  for (Entity* e : {all[3], all[8], all[11], &late}) world.destroy(*e);
  frames(1);
  EXPECT_EQ(world.find("dup"), nullptr);
  EXPECT_TRUE(world.findWithTag("Finish").empty());
}

TEST_F(LookupTest, RefsToEntitiesAndComponentsReadNullAfterDestruction) {
  Entity& e = world.create("e");
  auto& h = e.add<Holder>();
  Ref<Entity> re(e);
  Ref<Holder> rh(h);
  // Made from the other ref and typed as the base class. It follows the same component, so it must
  // turn null along with it.
  Ref<eng::Component> base(rh);
  world.destroy(e);
  // destroy() only marks, so all three refs hold until the step below ends the frame.
  EXPECT_TRUE(re && rh && base);
  world.step(0.016f);
  EXPECT_FALSE(re);
  EXPECT_FALSE(rh);
  EXPECT_FALSE(base);
  EXPECT_TRUE(re == nullptr);
  // A new entity in the freed slot is not the old one.
  Entity& again = world.create("again");
  EXPECT_FALSE(re);
  EXPECT_NE(Ref<Entity>(again).id(), re.id());
}

TEST_F(LookupTest, CloneIsNamedAndRefsInsideTheTemplatePointIntoTheCopy) {
  auto& tpl = world.assets().templates().make("monster");
  tpl.setTag("Finish");
  Entity& body = tpl.addChild("body");
  auto& outside = world.create("outside");
  auto& h = tpl.add<Holder>();
  h.target = body;
  // Two refs into the template and one out of it: the copy has to redirect the first two and leave
  // the third alone.
  h.many = {Ref<Entity>(tpl), Ref<Entity>(body), Ref<Entity>(outside)};
  h.value = 7;
  auto& bodyHolder = body.add<Holder>();
  // Points at a component on a different entity of the template, so redirecting has to match
  // components across the whole tree and not just within one entity.
  h.peer = &bodyHolder;

  Entity* copy = world.instantiate(&tpl, eng::Vec3(3, 4, 0), eng::identityQuat());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "monster(Clone)");
  EXPECT_EQ(copy->tag(), "Finish");
  EXPECT_EQ(copy->transform().position(), eng::Vec3(3, 4, 0));
  Entity* copyBody = copy->child("body");
  ASSERT_NE(copyBody, nullptr);
  EXPECT_EQ(copyBody->name(), "body");  // only the root is renamed
  auto* ch = copy->get<Holder>();
  ASSERT_NE(ch, nullptr);
  EXPECT_EQ(ch->value, 7);
  EXPECT_EQ(ch->target.get(), copyBody);
  // Compared with the component on the copied body: still pointing at bodyHolder would tie the
  // copy to its template.
  EXPECT_EQ(ch->peer.get(), copyBody->get<Holder>());
  ASSERT_EQ(ch->many.size(), 3u);
  EXPECT_EQ(ch->many[0].get(), copy);
  EXPECT_EQ(ch->many[1].get(), copyBody);
  EXPECT_EQ(ch->many[2].get(), &outside);  // outside the template: kept
  // The template itself is untouched and not part of the scene.
  EXPECT_EQ(h.target.get(), &body);
  EXPECT_EQ(world.find("monster"), nullptr);
  EXPECT_EQ(world.findWithTag("Finish"), (std::vector<Entity*>{copy}));
}

TEST_F(LookupTest, InstantiateUnderAParentKeepsTheTemplatesLocalPlace) {
  auto& tpl = world.assets().templates().make("bar");
  tpl.transform().setLocalPosition(eng::Vec3(0, 1, 0));
  Entity& parent = world.create("hero");
  parent.transform().setPosition(eng::Vec3(10, 0, 0));
  Entity* copy = world.instantiate(&tpl, parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), &parent);
  // The template's local (0, 1, 0) is kept under the parent at (10, 0, 0), which gives (10, 1, 0)
  // in the world.
  EXPECT_EQ(copy->transform().position(), eng::Vec3(10, 1, 0));
}

TEST_F(LookupTest, CopyOfASceneEntityAndOfNothing) {
  Entity& original = world.create("gem");
  original.transform().setPosition(eng::Vec3(2, 2, 0));
  // An entity living in the scene serves as a template too, and without a position argument the
  // copy lands where the original stands.
  Entity* copy = world.instantiate(&original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "gem(Clone)");
  EXPECT_EQ(copy->transform().position(), eng::Vec3(2, 2, 0));
  // The cast gives the null pointer a type for choosing the overload. The call must return null
  // and write to the log.
  EXPECT_EQ(world.instantiate(static_cast<const Entity*>(nullptr)), nullptr);
  EXPECT_TRUE(world.log().contains("empty template"));
}

TEST_F(LookupTest, ACopyOfACopyRemapsAgain) {
  auto& tpl = world.assets().templates().make("t");
  Entity& part = tpl.addChild("part");
  tpl.add<Holder>().target = part;
  Entity* a = world.instantiate(&tpl);
  // The source is itself a copy whose target was already redirected once, so b must end up with
  // its own part and not with that of a. The suffix is added again each time.
  Entity* b = world.instantiate(a);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(b->name(), "t(Clone)(Clone)");
  EXPECT_EQ(b->get<Holder>()->target.get(), b->child("part"));
}

TEST_F(LookupTest, TemplatesByPathAreBuiltOnceAndUnknownPathsLogged) {
  int builds = 0;
  world.assets().templates().add("monsters/slime", [&](Entity& root) {
    // Counts runs of the builder: two get() calls for the same path must share a single build and
    // return the same entity.
    ++builds;
    root.setTag("Finish");
  });
  Entity* a = world.assets().templates().get("monsters/slime");
  Entity* b = world.assets().templates().get("monsters/slime");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(builds, 1);
  // The root is named after the last part of its path, so "monsters/slime" gives "slime".
  EXPECT_EQ(a->name(), "slime");
  EXPECT_EQ(world.assets().templates().get("monsters/none"), nullptr);
  EXPECT_TRUE(world.log().contains("monsters/none"));
}

struct Record {
  int n = 0;
};
struct OtherRecord {};

TEST_F(LookupTest, RecordsByPathAreOneInstanceForTheProcess) {
  int made = 0;
  world.assets().addRecord<Record>("ins/x", [&](eng::World&) {
    ++made;
    return std::make_unique<Record>();
  });
  Record* a = world.assets().load<Record>("ins/x");
  ASSERT_NE(a, nullptr);
  // Marks the instance, so that a record built afresh after the scene load would show up with n
  // back at 0.
  a->n = 5;
  // Scene loads keep every record.
  world.scenes().add("s", [](eng::World&) {});
  world.loadScene("s");
  Record* b = world.assets().load<Record>("ins/x");
  EXPECT_EQ(a, b);
  EXPECT_EQ(b->n, 5);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(world.assets().load<Record>("ins/none"), nullptr);
  EXPECT_TRUE(world.log().contains("ins/none"));
  // The path is known but holds a Record, so asking for another type must give null and not a
  // pointer of the wrong type.
  EXPECT_EQ(world.assets().load<OtherRecord>("ins/x"), nullptr);
}

TEST_F(LookupTest, SpritesAreInternedByKey) {
  // The same key gives the same pointer, so two sprites can be compared by address.
  EXPECT_EQ(world.assets().sprite("hero"), world.assets().sprite("hero"));
  EXPECT_NE(world.assets().sprite("hero"), world.assets().sprite("slime"));
  EXPECT_EQ(world.assets().sprite("hero")->key, "hero");
}

// Component lookups by type: a base type finds its derived components, an interface on a second base is
// found at its own address, and the first match in the entity's order wins, whether the pair of types has
// been seen before or not (the second round reads what the first learnt).
struct Shape : eng::Component {
  // Set by each derived constructor, so a test can tell which shape a lookup through the base type
  // returned.
  int sides = 0;
};
struct Square final : Shape {
  Square() { sides = 4; }
  std::unique_ptr<eng::Component> clone() const override { return std::make_unique<Square>(*this); }
  void resetFrom(const eng::Component& s) override { eng::detail::resetAs(*this, s); }
};
// Not a Component, so finding it on an entity means crossing from the Component part of an object
// to a separate base of the same object.
struct Named {
  virtual ~Named() = default;
  virtual const char* label() const = 0;
};
// Named is the second base, so its part does not share the address of the Component part. A lookup
// that passed the component's address on unchanged would return a bad pointer.
struct Triangle final : Shape, Named {
  Triangle() { sides = 3; }
  const char* label() const override { return "triangle"; }
  std::unique_ptr<eng::Component> clone() const override { return std::make_unique<Triangle>(*this); }
  void resetFrom(const eng::Component& s) override { eng::detail::resetAs(*this, s); }
};

TEST_F(LookupTest, TypeLookupsMatchTheCastTheyReplace) {
  // Each round makes new entities, so whatever the second reuses from the first may concern the
  // types but not the addresses of particular objects.
  for (int round = 0; round < 2; ++round) {
    Entity& e = world.create("shapes");
    auto& h = e.add<Holder>();
    auto& sq = e.add<Square>();
    auto& tri = e.add<Triangle>();
    EXPECT_EQ(e.get<Holder>(), &h) << round;
    // Square was added before Triangle, and both are Shapes, so the base type must give the
    // square.
    EXPECT_EQ(e.get<Shape>(), static_cast<Shape*>(&sq)) << "first in order, derived: " << round;
    EXPECT_EQ(e.get<Triangle>(), &tri) << round;
    Named* n = e.get<Named>();
    ASSERT_NE(n, nullptr) << round;
    // static_cast makes the address adjustment at compile time and so gives the exact pointer the
    // lookup has to match.
    EXPECT_EQ(n, static_cast<Named*>(&tri)) << round;
    EXPECT_STREQ(n->label(), "triangle");
    EXPECT_EQ(e.get<const Square>(), &sq) << round;
    std::vector<Shape*> shapes = e.getAll<Shape>();
    ASSERT_EQ(shapes.size(), 2u) << round;
    EXPECT_EQ(shapes[1]->sides, 3);
    EXPECT_EQ(e.getAll<Named>().size(), 1u);
    Entity& plain = world.create("plain");
    plain.add<Holder>();
    // Misses are asked for in both rounds too, since a remembered "no" has to stay a "no".
    EXPECT_EQ(plain.get<Shape>(), nullptr) << round;
    EXPECT_EQ(plain.get<Named>(), nullptr) << round;
    EXPECT_EQ(eng::componentCast<Named>(static_cast<eng::Component*>(nullptr)), nullptr);
    // Checks the cast against dynamic_cast for every component here: Holder and Square give null,
    // Triangle gives its Named part.
    for (auto& c : e.components()) EXPECT_EQ(eng::componentCast<Named>(c.get()), dynamic_cast<Named*>(c.get()));
  }
}

// A kept lookup gives what find() gives as the kept entity goes, hides, is renamed or has a namesake.
TEST_F(LookupTest, KeptFindGivesWhatFindGives) {
  eng::KeptFind kept;
  // Nothing is there yet. The miss must not be kept, because the next call has to see the entity
  // just created.
  EXPECT_EQ(kept.get(world, "hero"), nullptr);
  Entity& a = world.create("hero");
  EXPECT_EQ(kept.get(world, "hero"), &a) << "found once it is there";
  Entity& b = world.create("hero");
  EXPECT_EQ(kept.get(world, "hero"), world.find("hero"));
  a.setActive(false);
  EXPECT_EQ(kept.get(world, "hero"), &b) << "a hidden entity is not found";
  a.setActive(true);
  // b is still alive and active after this, so that alone cannot make a kept entity valid: its
  // name has to be checked as well.
  b.setName("other");
  EXPECT_EQ(kept.get(world, "hero"), &a) << "renamed away";
  // Copied while a is the answer, so both objects have to notice on their own that a is gone. b is
  // called "other" by then, which leaves nothing to find.
  eng::KeptFind copy = kept;
  world.destroy(a);
  frames(1);
  EXPECT_EQ(kept.get(world, "hero"), nullptr) << "destroyed";
  EXPECT_EQ(copy.get(world, "hero"), nullptr);
  eng::World other;
  other.log().setEcho(false);
  Entity& there = other.create("hero");
  EXPECT_EQ(kept.get(other, "hero"), &there);
  // The entity found last is alive, active and named "hero", but it belongs to the other world, so
  // the world has to be part of the check.
  EXPECT_EQ(kept.get(world, "hero"), nullptr) << "kept from another world";
}

}  // namespace
