// The three boss behaviours, their attack operations, heal, life bars and shots.
#include <set>
#include <string>

#include "../battle_fixture.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/boss/AddBossLife.h"
#include "game/battle/boss/BossSkill.h"
#include "game/battle/boss/BosslifePthe.h"
#include "game/battle/boss/boss.h"
#include "game/battle/boss/boss1.h"
#include "game/battle/boss/boss11_skill.h"
#include "game/battle/boss/boss2.h"
#include "game/battle/boss/boss_huixian.h"
#include "game/battle/boss/bossend.h"
#include "game/battle/boss/dela_bossskill.h"
#include "game/battle/hero/hit.h"
#include "game/battle/looks.h"
#include "game/battle/shown_text.h"

namespace {

using eng::Vec3;
constexpr float kDt = 1.0f / 60.0f;

class BossTest : public test::BattleTest {
 protected:
  // A damage number template whose text the boss writes before copying it.
  eng::Entity& numberTemplate() {
    auto& n = world.assets().templates().make("number");
    n.add<eng::TextRenderer>();
    n.setTag("number");
    return n;
  }
  eng::Entity& tagged(const std::string& tag) {
    auto& e = world.assets().templates().make(tag);
    e.setTag(tag);
    return e;
  }
  // A skill projectile dealing d.
  eng::Entity& shooter(int d) {
    auto& e = world.create("shot");
    e.add<game::hit>().hit1 = d;
    return e;
  }
  template <class B>
  B& makeBoss(float life, Vec3 at = Vec3(0)) {
    auto& e = world.create("boss");
    e.transform().setPosition(at);
    auto& b = e.add<B>();
    b.life = life;
    b.md = md;
    b.text = numberTemplate();
    if constexpr (requires { b.dieeff; }) b.dieeff = tagged("dieeff");
    return b;
  }
  std::size_t count(const std::string& tag) { return world.findWithTag(tag).size(); }
  void hitFor(eng::Component& boss, eng::Entity& by) { boss.onParticleCollision(by); }
};

TEST_F(BossTest, OnlyTheBruteMultipliesItsLifeAtStart) {
  battle(Vec3(5, 0, 0));
  md->boss生命 = 1000;
  auto& b0 = makeBoss<game::boss>(100);
  auto& b1 = makeBoss<game::boss1>(100);
  auto& b2 = makeBoss<game::boss2>(100);
  frames(1);
  EXPECT_FLOAT_EQ(b0.life, 835.0f);
  EXPECT_FLOAT_EQ(b1.life, 100.0f);
  EXPECT_FLOAT_EQ(b2.life, 100.0f);
}

// A hit of 10 on 7 life: the life floors at 1, the number reads 10 x (100..199), the next step writes 1,
// the step after that begins dying, and 4 s of game time later the run is won.
TEST_F(BossTest, TheFinalHitLeadsToFourSecondsOfDyingAndThenTheWin) {
  for (int kind = 0; kind < 2; ++kind) {
    SCOPED_TRACE(kind == 0 ? "boss" : "boss1");
    battle(Vec3(5, 0, 0));
    md->boss生命 = 1000;
    eng::Component* c = nullptr;
    float* life = nullptr;
    if (kind == 0) {
      auto& b = makeBoss<game::boss>(7.0f / 8.35f);
      c = &b, life = &b.life;
    } else {
      auto& b = makeBoss<game::boss1>(7);
      c = &b, life = &b.life;
    }
    frames(1);
    EXPECT_NEAR(*life, 7.0f, 1e-4f);
    hitFor(*c, shooter(10));
    EXPECT_FLOAT_EQ(*life, 1.0f);
    frames(1);  // the number appears, the boss writes its 1
    auto numbers = world.findWithTag("number");
    ASSERT_EQ(numbers.size(), 1u);
    int shown = std::stoi(game::getShownText(numbers[0]));
    EXPECT_GE(shown, 1000);
    EXPECT_LE(shown, 1990);
    EXPECT_EQ(shown % 10, 0);
    EXPECT_FLOAT_EQ(md->boss生命, 1.0f);
    EXPECT_EQ(count("dieeff"), 0u);
    frames(1);  // dying begins: the effect comes once
    EXPECT_EQ(count("dieeff"), 1u);
    frames(4 * 60 - 2);
    EXPECT_FLOAT_EQ(md->boss生命, 1.0f) << "not yet 4 s";
    frames(3);
    EXPECT_FLOAT_EQ(md->boss生命, 0.0f);
    EXPECT_EQ(count("dieeff"), 1u);
  }
}

TEST_F(BossTest, TheCasterFallsAtOnceAndStopsTime) {
  battle(Vec3(5, 0, 0));
  md->boss生命 = 1000;
  auto& b = makeBoss<game::boss2>(7);
  frames(1);
  hitFor(b, shooter(10));
  EXPECT_FLOAT_EQ(b.life, -3.0f);
  EXPECT_EQ(world.time().timeScale, 1.0f);
  frames(1);
  EXPECT_FLOAT_EQ(md->boss生命, -3.0f);
  EXPECT_EQ(world.time().timeScale, 0.0f);
}

// Hits 0.1 s apart: the second is inside the 0.15 s spacing; the third, 0.2 s after the first, registers.
// A particle from something without skill damage registers nothing and keeps the spacing as it was.
TEST_F(BossTest, HitsRegisterAtMostEveryWDtime) {
  battle(Vec3(5, 0, 0));
  md->boss生命 = 1000;
  auto& b = makeBoss<game::boss2>(100);
  auto& shot = shooter(1);
  auto& plain = world.create("plain");
  frames(1);
  hitFor(b, plain);
  EXPECT_FLOAT_EQ(b.life, 100.0f);
  hitFor(b, shot);
  EXPECT_FLOAT_EQ(b.life, 99.0f);
  frames(6);  // 0.1 s
  hitFor(b, shot);
  EXPECT_FLOAT_EQ(b.life, 99.0f);
  frames(6);  // 0.2 s after the first
  hitFor(b, shot);
  EXPECT_FLOAT_EQ(b.life, 98.0f);
}

// The action loop through "iin": an attack shows 3 (or 2) until 0.5 s, then 6 on its last frame; value 2
// of the draw does nothing; the brute's chase lasts until skillend, the others' until 1 s.
TEST_F(BossTest, ActionsShowInIinAndEndOnTime) {
  battle(Vec3(5, 0, 0));
  md->boss生命 = 1000;
  auto ctl = std::make_shared<eng::AnimatorController>();
  ctl->addInteger("iin", 0);
  auto& b = makeBoss<game::boss1>(100);
  auto& spine = world.create("spine");
  spine.add<eng::Animator>().controller = ctl;
  b.spine = spine;
  auto* anim = spine.get<eng::Animator>();
  frames(1);
  b.skill = false;
  b.ra = 0;
  b.time = 0;
  frames(1);
  EXPECT_EQ(anim->getInteger("iin"), 3);
  frames(28);  // 29 frames: time just under 0.5
  EXPECT_EQ(anim->getInteger("iin"), 3);
  EXPECT_FALSE(b.skill);
  frames(1);
  EXPECT_EQ(anim->getInteger("iin"), 6);
  EXPECT_TRUE(b.skill);
  EXPECT_FLOAT_EQ(b.time, 0.0f);

  // The chase of the dasher walks at `speed` and ends when its time passes 1 s.
  b.skill = false;
  b.ra = 3;
  b.speed = 2;
  Vec3 from = b.transform().position();
  frames(30);
  EXPECT_EQ(anim->getInteger("iin"), 1);
  EXPECT_NEAR(b.transform().position().x - from.x, 1.0f, 0.05f);
  EXPECT_FALSE(b.skill);
  frames(31);
  EXPECT_TRUE(b.skill);

  // The brute's chase goes on until skillend.
  auto& brute = makeBoss<game::boss>(100);
  auto& skills = world.create("skills").add<game::BossSkill>();
  skills.boss = brute.entity();
  frames(1);
  brute.skill = false;
  brute.ra = 3;
  frames(200);
  EXPECT_FALSE(brute.skill);
  skills.message("skillend", 0);
  EXPECT_TRUE(brute.skill);
}

TEST_F(BossTest, TheDashKeepsTheDirectionItHadWhenItBegan) {
  battle(Vec3(4, 0, 0));
  md->boss生命 = 1000;
  auto& b = makeBoss<game::boss1>(100);
  auto& skills = world.create("skills").add<game::BossSkill>();
  skills.boss = b.entity();
  auto& pos = world.create("pos");
  skills.pos = pos;
  skills.skill04 = tagged("aura");
  frames(1);
  b.skill = false;
  b.ra = 2;  // standing: only the dash moves it
  skills.s04(0.5f);
  EXPECT_TRUE(b.cf);
  EXPECT_FLOAT_EQ(b.speed, 0.5f);
  ASSERT_EQ(count("aura"), 1u);
  EXPECT_EQ(world.findWithTag("aura")[0]->parent(), &pos);
  world.find(game::names::kHero)->transform().setPosition(Vec3(0, 6, 0));  // the hero steps aside
  frames(30);
  EXPECT_NEAR(b.transform().position().x, 2.0f, 0.05f) << "4 units a second along the old direction";
  EXPECT_NEAR(b.transform().position().y, 0.0f, 1e-4f);
  skills.s04_end(1.5f);
  EXPECT_FALSE(b.cf);
  EXPECT_FLOAT_EQ(b.speed, 1.5f);
  frames(1);
  EXPECT_NEAR(glm::length(b.chongf - eng::normalizedOrZero(Vec3(-2, 6, 0))), 0.0f, 0.01f);
}

TEST_F(BossTest, ShotsAroundTheHeroLandOnWholeOffsetsFromMinusThreeToTwo) {
  battle(Vec3(10, 5, 0));
  auto& skills = world.create("skills").add<game::BossSkill>();
  skills.pos = world.create("pos");
  skills.skill02 = tagged("marker");
  frames(1);
  std::set<int> xs, ys;
  for (int i = 0; i < 100; ++i) skills.s02();
  auto made = world.findWithTag("marker");
  ASSERT_EQ(made.size(), 300u);
  for (auto* m : made) {
    Vec3 d = m->transform().position() - Vec3(10, 5, 0);
    EXPECT_FLOAT_EQ(d.x, std::round(d.x));
    EXPECT_FLOAT_EQ(d.y, std::round(d.y));
    xs.insert(int(d.x));
    ys.insert(int(d.y));
  }
  EXPECT_EQ(xs, (std::set<int>{-3, -2, -1, 0, 1, 2}));
  EXPECT_EQ(ys, (std::set<int>{-3, -2, -1, 0, 1, 2}));
  // Off, it makes one plain copy at the template's own place.
  skills.s02isplay = false;
  skills.skill02->transform().setPosition(Vec3(-7, 1, 0));
  frames(1);
  skills.s02();
  EXPECT_EQ(world.findWithTag("marker").size(), 301u);
}

TEST_F(BossTest, ShotsBesideTheEmissionPointSideWithOrAgainstTheKeptHero) {
  battle(Vec3(0, 0, 0));
  auto& skills = world.create("skills").add<game::BossSkill>();
  auto& pos = world.create("pos");
  pos.transform().setPosition(Vec3(4, 0, 0));
  skills.pos = pos;
  skills.skill01 = tagged("shot");
  frames(1);
  skills.s05(2);  // away from the hero: x 6
  world.find(game::names::kHero)->transform().setPosition(Vec3(4, 9, 0));
  skills.s06(-1);  // toward the hero kept by s05, not the one now above: x 3
  auto shots = world.findWithTag("shot");
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_NEAR(glm::distance(shots[0]->transform().position(), Vec3(6, 0, 0)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(shots[1]->transform().position(), Vec3(3, 0, 0)), 0.0f, 1e-4f);
}

TEST_F(BossTest, TheHealIsCappedAtAThousandAndWaitsForItsBoss) {
  struct Case {
    float runLife, expected;
  };
  for (Case c : {Case{950, 1000}, Case{300, 400}}) {
    SCOPED_TRACE(c.runLife);
    battle(Vec3(5, 0, 0));
    md->boss生命 = 1000;
    auto& heal = world.create("heal").add<game::AddBossLife>();
    heal.t = 0.5f;
    heal.md = md;
    eng::Ref<eng::Entity> healer(heal.entity());
    frames(40);  // no boss yet: it keeps trying
    EXPECT_TRUE(healer);
    md->boss生命 = c.runLife;
    auto& b = world.create(game::AddBossLife::kHealed).add<game::boss1>();
    b.life = 20;
    frames(1);
    EXPECT_FLOAT_EQ(b.life, c.expected);
    EXPECT_FALSE(healer);
  }
}

TEST_F(BossTest, TheLifeBarShowsWhatIsLeftOfTheStartingLife) {
  battle(Vec3(5, 0, 0));
  md->boss生命 = 1000;
  auto& b = makeBoss<game::boss>(10);
  auto& bar = world.create("bar");
  auto& r = bar.add<eng::SpriteRenderer>();
  r.material.setKind(eng::ShaderKind::Cull);
  bar.add<game::BosslifePthe>().a = b.entity();
  frames(1);
  EXPECT_FLOAT_EQ(game::getMaterialFloat(&bar, "_cull"), 1.0f);
  b.life = 83.5f / 2;
  frames(1);
  EXPECT_NEAR(game::getMaterialFloat(&bar, "_cull"), 0.5f, 1e-5f);
}

// Within 5 units of the hero the homing shot never turns toward it: it flies along its starting blend.
TEST_F(BossTest, AHomingShotCloseToTheHeroKeepsItsStartingBlend) {
  battle(Vec3(3, 0, 0));
  auto& centre = world.create("centre");
  centre.transform().setPosition(Vec3(0, -1, 0));
  auto& shot = world.create("homing");
  auto& h = shot.add<game::boss11_skill>();
  h.a = eng::AnimationCurve::constant(1.0f);  // all pos1 from the first frame
  h.speed = 1;
  h.tra = centre;
  frames(1);
  EXPECT_NEAR(glm::distance(h.pos1, Vec3(1, 0, 0)), 0.0f, 1e-5f) << "the hero's bearing from the origin";
  world.find(game::names::kHero)->transform().setPosition(Vec3(0, 3, 0));  // moves, still within 5
  frames(60);
  EXPECT_NEAR(glm::distance(h.pos1, Vec3(1, 0, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(shot.transform().position().x, 61.0f / 60.0f, 0.02f);
  // Farther than 5, it turns toward the hero.
  world.find(game::names::kHero)->transform().setPosition(Vec3(1, 9, 0));
  frames(1);
  EXPECT_GT(h.pos1.y, 0.9f);
}

TEST_F(BossTest, TheCurveShotComesBackWhenItsCurveTurnsNegative) {
  battle(Vec3(0, 5, 0));
  auto& shot = world.create("blade");
  auto& c = shot.add<game::boss_huixian>();
  c.a = eng::AnimationCurve::linear(0, 2, 2, -2);
  frames(60);
  float out = shot.transform().position().y;
  EXPECT_GT(out, 0.9f);
  frames(120);
  EXPECT_LT(shot.transform().position().y, out - 0.5f);
  EXPECT_NEAR(shot.transform().position().x, 0.0f, 1e-5f);
}

TEST_F(BossTest, TheDelayedActivatorAndTheEndEffectKeepTheirTimes) {
  battle(Vec3(0));
  auto& later = world.create("later").add<game::dela_bossskill>();
  auto& target = world.create("target");
  target.setActive(false);
  later.dealy = 0.5f;
  later.a = target;
  auto& end = world.create("end").add<game::bossend>();
  end.a = tagged("flash");
  eng::Ref<eng::Entity> endRef(end.entity());
  frames(29);
  EXPECT_FALSE(target.activeSelf());
  frames(2);
  EXPECT_TRUE(target.activeSelf());
  frames(60);  // 1.52 s
  EXPECT_EQ(count("flash"), 1u);
  frames(60);
  EXPECT_EQ(count("flash"), 1u) << "once";
  frames(4 * 60);
  EXPECT_FALSE(endRef);
}

}  // namespace
