// The boss templates as built by the content: what they carry, that every attack warns before it hurts,
// that the life bar keeps its way round, and that a fallen boss neither attacks nor hurts.
#include <map>
#include <string>
#include <vector>

#include "../stage_fixture.h"
#include "content/battle/boss/boss_content.h"
#include "content/content.h"
#include "engine/anim/animator.h"
#include "game/battle/boss/AddBossLife.h"
#include "engine/scene/world.h"
#include "game/battle/boss/BossSkill.h"
#include "game/battle/boss/boss.h"
#include "game/battle/boss/boss1.h"
#include "game/battle/boss/boss2.h"
#include "game/battle/boss/boss_common.h"
#include "game/battle/boss/dela_bossskill.h"
#include "game/battle/hero/hit.h"
#include "game/battle/paths.h"
#include "game/data/MyData.h"
#include "support/fixture.h"

namespace {

constexpr float kWarning = 0.4f;

class BossContentTest : public test::WorldTest {
 protected:
  void SetUp() override {
    world.log().setEcho(false);
    content::registerAll(world);
    md = world.assets().load<game::MyData>(game::records::kRunState);
  }
  game::MyData* md = nullptr;
};

TEST_F(BossContentTest, EveryBossIsAimedAtAndHasItsParts) {
  for (const char* path : {content::boss_paths::kBrute, content::boss_paths::kDasher, content::boss_paths::kBoss15,
                           content::boss_paths::kCaster}) {
    SCOPED_TRACE(path);
    eng::Entity* t = world.assets().templates().get(path);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->tag(), game::names::kMonsterTag);
    auto* skills = t->getInChildren<game::BossSkill>(true);
    ASSERT_NE(skills, nullptr);
    EXPECT_TRUE(skills->pos && skills->skill01 && skills->skill02 && skills->skill03);
    EXPECT_EQ(skills->boss.get(), t);
    EXPECT_NE(skills->entity().get<eng::Animator>(), nullptr) << "the clips' events reach the operations";
  }
  scene("s", [](eng::World& w) { w.create(game::names::kHero); });
  auto* copy = world.instantiate(world.assets().templates().get(content::boss_paths::kBoss15));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "boss15(Clone)") << "the heal finds it by this name";
}

// Each boss fights a hero who stands still for 30 s. Anything that hurts must show its warning first: a
// burst that a marker announces goes live no sooner than 0.4 s after its marker; shots and auras come no
// sooner than 0.4 s into the wind-up of the attack that makes them.
TEST_F(BossContentTest, EveryAttackIsTelegraphedAtLeastFourTenthsOfASecond) {
  for (const char* path : {content::boss_paths::kBrute, content::boss_paths::kDasher, content::boss_paths::kCaster}) {
    SCOPED_TRACE(path);
    scene("s", [](eng::World& w) { w.create(game::names::kHero).transform().setPosition(eng::Vec3(5, 1, 0)); });
    md->boss生命 = 1000;
    eng::Entity* boss = world.instantiate(world.assets().templates().get(path), eng::Vec3(0), eng::identityQuat());
    ASSERT_NE(boss, nullptr);
    auto* anim = boss->getInChildren<game::BossSkill>()->entity().get<eng::Animator>();
    std::map<std::uint64_t, bool> seen;
    double windUpFrom = -1;
    std::string state;
    int attacks = 0, hurting = 0;
    for (int f = 0; f < 30 * 60; ++f) {
      world.step(1.0f / 60);
      double now = world.time().time;
      std::string s(anim->currentStateName());
      if (s != state && s != "walk") {
        windUpFrom = now - 1.0 / 60;
        ++attacks;
      }
      state = s;
      world.forEachActiveComponent([&](eng::Component& c) {
        auto* n = dynamic_cast<game::hitn*>(&c);
        if (!n || n->entity().compareTag(game::names::kMonsterTag)) return;
        if (!seen.emplace(n->entity().serial(), true).second) return;
        ++hurting;
        eng::Entity* parent = n->entity().parent();
        if (auto* later = parent ? parent->get<game::dela_bossskill>() : nullptr) {
          EXPECT_GE(later->time + 1e-4f, kWarning) << n->entity().name();
        } else {
          ASSERT_GE(windUpFrom, 0) << n->entity().name() << " with no attack begun";
          EXPECT_GE(now - windUpFrom + 1e-4, kWarning) << n->entity().name();
        }
      });
    }
    EXPECT_GT(attacks, 5);
    EXPECT_GT(hurting, 5);
  }
}

// The bar fills from the left in the world whichever way its boss faces.
TEST_F(BossContentTest, TheLifeBarNeverTurnsWithItsBoss) {
  for (const char* path : {content::boss_paths::kBrute, content::boss_paths::kDasher}) {
    SCOPED_TRACE(path);
    scene("s", [](eng::World& w) { w.create(game::names::kHero); });
    md->boss生命 = 1000;
    eng::Entity* boss = world.instantiate(world.assets().templates().get(path), eng::Vec3(0), eng::identityQuat());
    ASSERT_NE(boss, nullptr);
    eng::Entity* bar = boss->child("lifebar");
    ASSERT_NE(bar, nullptr);
    for (float heroX : {4.0f, -4.0f, 4.0f}) {
      SCOPED_TRACE(heroX);
      world.find(game::names::kHero)->transform().setPosition(eng::Vec3(heroX, 0, 0));
      frames(2);
      ASSERT_EQ(boss->transform().localScale().x > 0, heroX > 0) << "the boss faces the hero";
      // The fill starts at the sprite's left edge and grows toward its right one.
      float start = bar->transform().transformPoint(eng::Vec3(-0.5f, 0, 0)).x;
      float end = bar->transform().transformPoint(eng::Vec3(0.5f, 0, 0)).x;
      EXPECT_LT(start, end);
    }
  }
}

// A boss brought down about to attack or in the middle of one: through the rest of its fall it starts no
// attack (no new attack object appears) and its touch costs the hero nothing, the hero standing on it. What
// it sent off before the blow may still land, so that is cleared at the blow. boss15's heal comes due while
// it dies and leaves it as it is. The caster has no dying phase (its fall stops time); here time is kept
// running after its fall.
class FallenBossTest : public test::StageFixture {
 protected:
  void SetUp() override {
    world.log().setEcho(false);
    test::StageFixture::SetUp();
    world.find("yyy")->setActive(false);  // no run end: the fall is watched here
  }
  void clearAttacks() {
    for (eng::Entity* e : world.findWithTag(game::names::kClearedTag)) world.destroy(*e);
  }
};

// fn on the boss behaviour of the entity, whichever of the three it has.
template <class F>
bool withBehaviour(eng::Entity& boss, F fn) {
  if (auto* b = boss.get<game::boss>()) return fn(*b), true;
  if (auto* b = boss.get<game::boss1>()) return fn(*b), true;
  if (auto* b = boss.get<game::boss2>()) return fn(*b), true;
  return false;
}

TEST_F(FallenBossTest, AFallenBossStartsNoAttackAndItsTouchDoesNoHarm) {
  struct Fall {
    const char* path;
    int ra;        // the attack it is in
    int framesIn;  // how far into it the blow comes
  };
  std::vector<Fall> falls;
  for (const char* path : {content::boss_paths::kBrute, content::boss_paths::kDasher, content::boss_paths::kBoss15,
                           content::boss_paths::kCaster})
    for (auto [ra, framesIn] : {std::pair{game::bossing::kAttackA, 1}, std::pair{game::bossing::kAttackA, 20},
                                std::pair{game::bossing::kAttackB, 20}})
      falls.push_back({path, ra, framesIn});
  for (const Fall& f : falls) {
    SCOPED_TRACE(std::string(f.path) + " attack " + std::to_string(f.ra) + " after " + std::to_string(f.framesIn));
    const bool caster = f.path == std::string(content::boss_paths::kCaster);
    world.time().timeScale = 1;
    md->boss生命 = 1000;
    md->生命 = 5000;
    placeHero(eng::Vec3(4, 0, 0));
    eng::Entity* boss = world.instantiate(world.assets().templates().get(f.path), eng::Vec3(0), eng::identityQuat());
    ASSERT_NE(boss, nullptr);
    auto* anim = boss->getInChildren<game::BossSkill>()->entity().get<eng::Animator>();
    frames(30);  // past the hero's touch spacing
    for (int i = 0; i < 300 && anim->currentStateName() != "walk"; ++i) frames(1);
    ASSERT_TRUE(withBehaviour(*boss, [&](auto& b) {
      b.skill = false;
      b.ra = f.ra;
      b.time = 0;
    }));
    frames(f.framesIn);
    if (f.framesIn > 1) {
      EXPECT_NE(anim->currentStateName(), "walk") << "the blow comes mid-attack";
    }
    if (auto* heal = boss->getInChildren<game::AddBossLife>()) heal->t = heal->time + 1;  // due during the fall

    // The blow, through the boss's own hit intake.
    auto& blow = world.create("blow");
    blow.add<game::hit>().hit1 = 1000000;
    withBehaviour(*boss, [&](auto& b) {
      b.WDtime1 = b.WDtime + 1;
      b.onParticleCollision(blow);
    });
    ASSERT_TRUE(game::bossing::down(boss));
    clearAttacks();
    frames(1);
    std::vector<eng::Ref<eng::Entity>> before;
    for (eng::Entity* e : world.findWithTag(game::names::kClearedTag)) before.emplace_back(e);
    const float life = md->生命;
    int started = 0;
    for (int i = 0; i < 3 * 60 + 30; ++i) {  // 3.5 s: short of the brute's and the dasher's win
      placeHero(boss->transform().position());
      if (caster) world.time().timeScale = 1;
      frames(1);
      for (eng::Entity* e : world.findWithTag(game::names::kClearedTag)) {
        bool old = false;
        for (auto& r : before) old = old || r.get() == e;
        if (!old) ++started, before.emplace_back(e);
      }
    }
    EXPECT_EQ(started, 0) << "attacks begun after the fall";
    EXPECT_EQ(md->生命, life) << "the fallen boss's touch hurt the hero";
    if (auto* b = boss->get<game::boss1>()) {
      EXPECT_FLOAT_EQ(b->life, 1.0f) << "healed while dying";
    }
    if (!caster) {
      EXPECT_GT(md->boss生命, 0.0f) << "still dying";
    }
    world.destroy(*boss);
    world.destroy(blow);
    clearAttacks();
    frames(1);
  }
}

}  // namespace
