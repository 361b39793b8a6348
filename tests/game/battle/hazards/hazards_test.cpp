// The hazard components: emitters, bullets, the charger, the head, aimers and tethers.
#include <string>

#include "../battle_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/hazards/Hudun.h"
#include "game/battle/hazards/JIngyingcongFeng.h"
#include "game/battle/hazards/guai_butt.h"
#include "game/battle/hazards/guai_danmu2.h"
#include "game/battle/hazards/guai_pendu.h"
#include "game/battle/hazards/guaihead.h"
#include "game/battle/hazards/guangqiuguai.h"
#include "game/battle/hazards/line.h"
#include "game/battle/hazards/line1.h"
#include "game/battle/hazards/lookat.h"
#include "game/battle/hazards/offplaypos.h"
#include "game/battle/hazards/ttanping.h"
#include "game/battle/hazards/xuanfeng.h"

namespace {

using eng::Vec3;

// Each test builds a scene with battle(), attaches hazard components by hand and steps the world
// by a fixed number of frames. Distances and counts follow from frames times step, at 60 frames a
// second unless a test passes its own step. Tolerances on moving things leave room for about one
// frame of travel.
class HazardTest : public test::BattleTest {
 protected:
  // The template carries the tag, so its copies can be counted by it. The template itself is not
  // counted: the emitter test expects 0 before the first emission.
  eng::Entity& tagged(const std::string& tag) {
    auto& e = world.assets().templates().make(tag);
    e.setTag(tag);
    return e;
  }
  int count(const std::string& tag) { return int(world.findWithTag(tag).size()); }
  // Dereferences the lookup directly, so battle() must have created the hero first.
  eng::Entity& hero() { return *world.find(game::names::kHero); }
};

// Frames of 1/8 s (exact in binary): a counter that must exceed 5 s first does so on frame 41, not 40.
TEST_F(HazardTest, EmittersActOnlyWhenTheirCounterExceedsTheInterval) {
  battle(Vec3(9, 9, 0));
  auto& sprayer = world.create("sprayer");
  sprayer.add<game::guai_pendu>().a = tagged("spray");
  auto& shield = world.create("shield");
  shield.add<game::Hudun>().a = tagged("orb");
  auto& gun = world.create("gun");
  gun.add<game::guai_butt>().a = tagged("bolt");  // interval 0: every frame
  auto& stream = world.create("stream");
  auto& s = stream.add<game::ttanping>();
  // The 2 s wait is passed on frame 17, since frame 16 lands exactly on 2.0. Frames 17 to 40 then
  // give the 24 sparks expected below.
  s.a = 2;
  s.b = tagged("spark");
  const float dt = 0.125f;
  frames(40, dt);
  EXPECT_EQ(count("spray"), 0);
  EXPECT_EQ(count("orb"), 0);
  EXPECT_EQ(count("bolt"), 40);
  EXPECT_EQ(count("spark"), 24) << "nothing for 2 s, then one a frame";
  frames(1, dt);
  EXPECT_EQ(count("spray"), 1);
  EXPECT_EQ(count("orb"), 1);
  EXPECT_EQ(world.findWithTag("spray")[0]->parent(), &sprayer) << "made under the sprayer";
  EXPECT_EQ(world.findWithTag("orb")[0]->parent(), &shield);
  // The counter restarts from zero. Had it kept the 0.125 s left over, these 40 frames would bring
  // it to 5.125 and a second spray would already be out.
  frames(40, dt);
  EXPECT_EQ(count("spray"), 1);
  frames(1, dt);
  EXPECT_EQ(count("spray"), 2);
}

TEST_F(HazardTest, OrbsLandAnywhereInTheSquareAroundTheThrower) {
  battle(Vec3(9, 9, 0));
  auto& thrower = world.create("thrower");
  thrower.transform().setPosition(Vec3(3, -1, 0));
  auto& g = thrower.add<game::guangqiuguai>();
  g.min = -2;
  g.max = 2;
  g.Time1 = 0;
  g.obj = tagged("orb");
  frames(400);
  // The bounds start inside out, beyond any possible offset, so the first orb replaces all four.
  float minX = 9, maxX = -9, minY = 9, maxY = -9;
  for (auto* o : world.findWithTag("orb")) {
    Vec3 d = o->transform().position() - Vec3(3, -1, 0);
    minX = std::min(minX, d.x), maxX = std::max(maxX, d.x), minY = std::min(minY, d.y), maxY = std::max(maxY, d.y);
  }
  EXPECT_EQ(count("orb"), 400);
  EXPECT_GE(minX, -2.0f);
  EXPECT_LE(maxX, 2.0f);
  // With even draws over a width of 4, each orb has a 1 in 20 chance of landing in the outer 0.2
  // at a given side, so 400 orbs all but surely reach it.
  EXPECT_LT(minX, -1.8f);
  EXPECT_GT(maxX, 1.8f);
  EXPECT_LT(minY, -1.8f);
  EXPECT_GT(maxY, 1.8f);
}

TEST_F(HazardTest, ABulletAimedAtAHeroWhoStepsAsideFliesOnPastTheOldSpot) {
  battle(Vec3(5, 0, 0));
  auto& b = world.create("bullet");
  b.setTag("bullet");
  b.add<game::guai_butt1>().speed = 5;
  // One frame lets the bullet take its aim before the hero moves. The 121 frames at speed 5 then
  // carry it about 10 units, well past x 5.
  frames(1);
  hero().transform().setPosition(Vec3(5, 4, 0));
  frames(120);
  EXPECT_EQ(count("bullet"), 1);
  EXPECT_GT(b.transform().position().x, 9.0f);
  EXPECT_NEAR(b.transform().position().y, 0.0f, 1e-4f);
}

TEST_F(HazardTest, CurtainBulletsMoveAlongTheirForwardInTheirParentsSpace) {
  battle(Vec3(9, 9, 0));
  auto& parent = world.create("parent");
  auto& bullet = world.create("bullet", &parent);
  // The first argument is the forward direction, so the bullet travels along its parent's y: 2
  // units a second for 1 s in all, plus the parent's shift of 10 in x.
  bullet.transform().setLocalRotation(eng::lookRotation(Vec3(0, 1, 0), Vec3(1, 0, 0)));
  auto& m = bullet.add<game::guai_danmu2>();
  m.a = eng::AnimationCurve::constant(1);
  m.speed = 2;
  frames(30);
  parent.transform().setPosition(Vec3(10, 0, 0));  // the bullet goes where its parent goes
  frames(30);
  EXPECT_NEAR(glm::distance(bullet.transform().position(), Vec3(10, 2, 0)), 0.0f, 0.05f);
}

// Aim for 1 s, charge at 5 units a second until 2 s, reset on the frame after time passes 2.
TEST_F(HazardTest, TheEliteAimsThenChargesInATwoSecondCycle) {
  battle(Vec3(10, 0, 0));
  auto& e = world.create("elite");
  auto& c = e.add<game::JIngyingcongFeng>();
  frames(1);
  EXPECT_NEAR(glm::length(c.pos - Vec3(1, 0, 0)), 0.0f, 1e-5f);
  hero().transform().setPosition(Vec3(0, 10, 0));
  frames(59);  // 1.0 s: still aiming
  EXPECT_NEAR(glm::length(c.pos - Vec3(0, 1, 0)), 0.0f, 1e-5f);
  // Measured once aiming is over, so the next 30 frames are pure charge: 0.5 s at 5 units a second
  // is 2.5 along y, though the hero now stands at negative x.
  Vec3 from = e.transform().position();
  hero().transform().setPosition(Vec3(-10, 0, 0));  // charging now: the aim holds
  frames(30);
  EXPECT_NEAR(e.transform().position().y - from.y, 2.5f, 0.1f);
  // Exactly 2 s: it aims but does not reset.
  c.time = 2.0f - 1.0f / 60.0f;
  frames(1);
  EXPECT_FLOAT_EQ(c.time, 2.0f);
  frames(1);
  EXPECT_FLOAT_EQ(c.time, 0.0f);
}

TEST_F(HazardTest, TheHeadRestsTowardTheHeroAndLungesTowardItsPoint) {
  battle(Vec3(10, 0, 0));
  auto& body = world.create("body");
  auto& point = world.create("point");
  point.transform().setPosition(Vec3(0, 4, 0));
  auto& head = world.create("head");
  auto& h = head.add<game::guaihead>();
  h.s = body;
  h.s1 = point;
  h.a = eng::AnimationCurve::linear(0, 0, 1, 1);  // g = time x 0.5, up to 2 s
  frames(1);
  // At rest the head sits 1.5 from the body on the hero's side. The first frame's lunge is under 1
  // percent, which the tolerance absorbs.
  EXPECT_NEAR(head.transform().position().x, 1.5f, 0.05f);
  frames(119);  // 2 s: all the way to the point
  EXPECT_NEAR(glm::distance(head.transform().position(), Vec3(0, 4, 0)), 0.0f, 1e-3f);
  point.setActive(false);
  // From here the head's reference to the point is empty, and the head must hold its last place
  // rather than fall back to its rest.
  world.destroy(point);
  frames(2);  // no lunge point: it stays
  EXPECT_NEAR(glm::distance(head.transform().position(), Vec3(0, 4, 0)), 0.0f, 1e-3f);
}

TEST_F(HazardTest, FacingTheHeroOnceAndMovingToIt) {
  struct Case {
    float x, heroX, expected;
  };
  // The third case has hero and facer at the same x, where the scale is left alone. The starting
  // 0.5 tells that apart from a written 1 or -1.
  for (Case c : {Case{0, 3, 1}, Case{0, -3, -1}, Case{2, 2, 0.5f}}) {
    SCOPED_TRACE(c.x);
    battle(Vec3(c.heroX, 0, 0));
    auto& e = world.create("facer");
    e.transform().setPosition(Vec3(c.x, 5, 0));
    e.transform().setLocalScale(Vec3(0.5f, 1, 1));
    e.add<game::lookat>();
    frames(1);
    EXPECT_FLOAT_EQ(e.transform().localScale().x, c.expected);
  }
  battle(Vec3(4, -2, 0));
  auto& e = world.create("drop");
  e.add<game::offplaypos>();
  frames(1);
  EXPECT_NEAR(glm::distance(e.transform().position(), Vec3(4, -2, 0)), 0.0f, 1e-5f);
}

TEST_F(HazardTest, TheWhirlwindDriftsTowardTheHero) {
  battle(Vec3(6, 0, 0));
  auto& e = world.create("whirl");
  e.add<game::xuanfeng>().speed = 1;
  frames(60);
  EXPECT_NEAR(e.transform().position().x, 1.0f, 0.02f);
}

TEST_F(HazardTest, TethersFollowTheirEndsAndGoWithTheirAnchor) {
  battle(Vec3(-5, 0, 0));
  auto& a = world.create("a");
  a.transform().setPosition(Vec3(1, 1, 0));
  auto& a1 = world.create("a1");
  a1.transform().setPosition(Vec3(3, 2, 0));
  auto& t = world.create("tether");
  t.transform().setPosition(Vec3(2, 0, 0));
  t.add<eng::LineRenderer>();
  auto& l = t.add<game::line>();
  l.a = a;
  l.a1 = a1;
  // Nothing hands this end to line1; the component finds it by this name.
  auto& end = world.create(game::line1::kTiedTo);
  end.transform().setPosition(Vec3(0, 5, 0));
  auto& aim = world.create("aim");
  aim.add<eng::LineRenderer>();
  aim.add<game::line1>().a = a;
  eng::Ref<eng::Entity> aimRef(aim);
  frames(1);
  auto* r = t.get<eng::LineRenderer>();
  // Line points are in the tether's own space: the anchor at (1, 1) less the tether's (2, 0) gives
  // (-1, 1), and the other end at (3, 2) gives (1, 2).
  EXPECT_NEAR(glm::distance(r->getPosition(0), Vec3(-1, 1, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(r->getPosition(1), Vec3(1, 2, 0)), 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(t.transform().localScale().x, 1.0f) << "right of the hero";
  EXPECT_NEAR(glm::distance(aim.get<eng::LineRenderer>()->getPosition(1), Vec3(0, 5, 0)), 0.0f, 1e-5f);
  world.destroy(a);
  frames(2);
  EXPECT_FALSE(aimRef) << "the tether goes with its anchor";
}

}  // namespace
