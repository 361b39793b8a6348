// Destroyed copies of templates are kept and made new again by the next copy of the same template.
#include <string>
#include <vector>

#include "support/fixture.h"

namespace {

using eng::Entity;
using eng::Ref;

// body and self are refs inside the template, which each copy must have redirected to its own
// parts. hits is left empty and starts at 0 in the template, so leftovers from an earlier life
// show.
struct Shot : eng::ComponentOf<Shot> {
  Ref<Entity> body;
  Ref<Shot> self;
  std::vector<int> hits;
  int value = 0;
  int starts = 0;
  void start() override { ++starts; }
};

// Has no content: the tests only ask whether it is there.
struct Extra : eng::ComponentOf<Extra> {};

struct Ticking : eng::ComponentOf<Ticking> {
  int updates = 0, lates = 0;
  void update() override { ++updates; }
  void lateUpdate() override { ++lates; }
};

class ReuseTest : public test::WorldTest {
 protected:
  // A template "shot" with a child "body"; the root's Shot points at the body and at itself.
  Entity& shotTemplate() {
    auto& tpl = world.assets().templates().make("shot");
    tpl.setTag("Finish");
    Entity& body = tpl.addChild("body");
    body.transform().setLocalPosition(eng::Vec3(0, 1, 0));
    auto& s = tpl.add<Shot>();
    s.body = body;
    s.self = &s;
    s.value = 7;
    return tpl;
  }
  // Copies differ only in x, which lets a test tell the place of a new copy from that of an
  // earlier one.
  Entity* copyAt(Entity& tpl, float x) { return world.instantiate(&tpl, eng::Vec3(x, 0, 0), eng::identityQuat()); }
};

TEST_F(ReuseTest, AKeptCopyComesBackAsTheTemplateMadeItWithFreshIds) {
  Entity& tpl = shotTemplate();
  Entity* first = copyAt(tpl, 1);
  // Lets start() run once, so that the count of 0 after reuse can only come from a reset.
  frames(1);
  auto* shot = first->get<Shot>();
  ASSERT_EQ(shot->starts, 1);
  // A life that changes everything a copy can change.
  shot->value = 99;
  shot->hits.assign(50, 1);
  first->setTag("Untagged");
  first->setName("renamed");
  first->child("body")->setActive(false);
  first->child("body")->transform().setLocalPosition(eng::Vec3(5, 5, 0));
  first->transform().setLocalScale(eng::Vec3(2.0f));
  // Taken before the destruction. The reused copy occupies the same objects, so these refs can
  // stay null only if identity goes by id and not by address.
  Ref<Entity> oldRoot = first;
  Ref<Entity> oldBody = first->child("body");
  Ref<Shot> oldShot = shot;
  world.destroy(*first);
  frames(1);
  EXPECT_FALSE(oldRoot);
  EXPECT_FALSE(oldShot);

  Entity* again = copyAt(tpl, 3);
  EXPECT_EQ(again, first) << "the destroyed copy was reused";
  EXPECT_FALSE(oldRoot) << "old refs stay null: the reused copy has new ids";
  EXPECT_FALSE(oldBody);
  EXPECT_FALSE(oldShot);
  EXPECT_EQ(again->name(), "shot(Clone)");
  EXPECT_EQ(again->tag(), "Finish");
  // The name and tag of the past life must be gone from the indexes, and those of the template
  // back in them.
  EXPECT_EQ(world.find("shot(Clone)"), again);
  EXPECT_EQ(world.find("renamed"), nullptr);
  EXPECT_EQ(world.findWithTag("Finish"), (std::vector<Entity*>{again}));
  EXPECT_EQ(again->transform().position(), eng::Vec3(3, 0, 0));
  EXPECT_EQ(again->transform().localScale(), eng::Vec3(1.0f));
  Entity* body = again->child("body");
  ASSERT_NE(body, nullptr);
  // The body was switched off in its past life, so the active flag has to be restored on children
  // as well as on the root.
  EXPECT_TRUE(body->activeInHierarchy());
  EXPECT_EQ(body->transform().localPosition(), eng::Vec3(0, 1, 0));
  auto* s = again->get<Shot>();
  EXPECT_EQ(s->value, 7);
  EXPECT_TRUE(s->hits.empty());
  EXPECT_EQ(s->body.get(), body);
  EXPECT_EQ(s->self.get(), s);
  // Back at the template's 0, and start() waits for the next frame. A count that was not reset
  // would reach 2 there.
  EXPECT_EQ(s->starts, 0);
  frames(1);
  EXPECT_EQ(s->starts, 1) << "the reused copy starts again";
  // The root and its body; the template is not counted.
  EXPECT_EQ(world.entityCount(), 2u);
}

TEST_F(ReuseTest, AKeptCopyIsUpdatedOnceAFrameAndAGoneOneNotAtAll) {
  auto& tpl = world.assets().templates().make("ticker");
  tpl.add<Ticking>();
  Entity* first = world.instantiate(&tpl);
  Entity* other = world.instantiate(&tpl);
  frames(2);
  // This plain pointer is read again while the copy is out of the scene, which relies on destroyed
  // copies being kept and not freed.
  auto* ticking = first->get<Ticking>();
  EXPECT_EQ(ticking->updates, 2);
  world.destroy(*first);
  frames(3);
  EXPECT_EQ(ticking->updates, 3) << "updated in the frame it goes at the end of, then no more";
  Entity* again = world.instantiate(&tpl);
  ASSERT_EQ(again, first) << "the kept copy is the one reused";
  frames(4);
  // The counters were reset to 0 on reuse; carried over they would give 3 + 4 = 7, and a second
  // registration for updates would give 8.
  EXPECT_EQ(ticking->updates, 4) << "made anew, then updated once a frame";
  EXPECT_EQ(ticking->lates, 4);
  // 2 + 3 + 4 frames: the copy that stayed alive misses none and gets none twice while its sibling
  // goes and returns.
  EXPECT_EQ(other->get<Ticking>()->updates, 9);
}

TEST_F(ReuseTest, ManyCopiesAtOnceEachGetTheirOwnParts) {
  Entity& tpl = shotTemplate();
  std::vector<Entity*> copies;
  for (int i = 0; i < 5; ++i) copies.push_back(copyAt(tpl, float(i)));
  for (Entity* c : copies) world.destroy(*c);
  frames(1);
  EXPECT_EQ(world.entityCount(), 0u);
  std::vector<Entity*> next;
  // Five copies were destroyed and seven are asked for, so at least two must be built from the
  // template.
  for (int i = 0; i < 7; ++i) next.push_back(copyAt(tpl, float(i)));
  for (Entity* c : next) {
    auto* s = c->get<Shot>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->body.get(), c->child("body"));
    EXPECT_EQ(c->child("body")->parent(), c);
    // Exactly one child: a body hung on again without being unhooked first would make it two.
    EXPECT_EQ(c->transform().childCount(), 1u);
  }
  // Seven copies of two entities each.
  EXPECT_EQ(world.entityCount(), 14u);
}

TEST_F(ReuseTest, ACopyThatNoLongerMatchesItsTemplateIsNotReused) {
  Entity& tpl = shotTemplate();
  // A component added during its life.
  Entity* grown = copyAt(tpl, 0);
  grown->add<Extra>();
  world.destroy(*grown);
  frames(1);
  Entity* next = copyAt(tpl, 0);
  // The extra component must not leak into the next copy.
  EXPECT_EQ(next->get<Extra>(), nullptr);
  // The template itself changes after a copy was kept: the kept one can no longer serve.
  world.destroy(*next);
  frames(1);
  tpl.add<Extra>();
  Entity* changed = copyAt(tpl, 0);
  EXPECT_NE(changed->get<Extra>(), nullptr);
  // The components the template had before the change must be there beside the new one.
  EXPECT_NE(changed->get<Shot>(), nullptr);
}

TEST_F(ReuseTest, AChildDestroyedBeforeItsRootIsReusedInTheNextCopy) {
  Entity& tpl = shotTemplate();
  Entity* first = copyAt(tpl, 0);
  world.destroy(*first->child("body"));
  frames(1);
  EXPECT_EQ(first->child("body"), nullptr);
  // The root lives on with a null ref, as the child was destroyed alone.
  EXPECT_FALSE(first->get<Shot>()->body);
  world.destroy(*first);
  frames(1);
  Entity* next = copyAt(tpl, 0);
  ASSERT_NE(next->child("body"), nullptr);
  // The next copy has to be whole again, with its ref pointing at the body it now has.
  EXPECT_EQ(next->get<Shot>()->body.get(), next->child("body"));
}

TEST_F(ReuseTest, ACopyUnderAParentHangsThereOnlyOnce) {
  Entity& tpl = shotTemplate();
  Entity& holder = world.create("holder");
  Entity* first = world.instantiate(&tpl, holder);
  world.destroy(*first);
  frames(1);
  // The destroyed copy must be unhooked from its parent when the frame ends, or the next one would
  // raise the count to 2.
  EXPECT_EQ(holder.transform().childCount(), 0u);
  Entity* next = world.instantiate(&tpl, holder);
  EXPECT_EQ(next->parent(), &holder);
  EXPECT_EQ(holder.transform().childCount(), 1u);
  EXPECT_EQ(next->transform().localPosition(), eng::Vec3(0.0f));
}

#ifndef NDEBUG
// Built only without NDEBUG. EXPECT_DEATH runs its statement in a child process, so the stop does
// not end the test run, and it matches the message against what that process writes to stderr.
TEST(RefDeathTest, ReachingThroughADeadRefStopsADebugBuild) {
  test::TempDir dir;
  eng::World world;
  world.log().setEcho(false);
  Entity& e = world.create("gone");
  auto& s = e.add<Shot>();
  Ref<Shot> ref = &s;
  Ref<Entity> eref = e;
  world.destroy(e);
  // Ends the frame, so the entity is really destroyed and not just marked when the refs are used.
  world.step(1.0f / 60);
  // Access through the arrow and through the star are checked separately, one on a component and
  // one on an entity.
  EXPECT_DEATH((void)ref->value, "target has been destroyed");
  EXPECT_DEATH((void)(*eref).name(), "target has been destroyed");
}
#endif

}  // namespace
