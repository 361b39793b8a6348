// The boss templates as built by the content: what they carry, and that every attack warns before it hurts.
#include <map>
#include <string>

#include "content/battle/boss/boss_content.h"
#include "content/content.h"
#include "engine/anim/animator.h"
#include "engine/scene/world.h"
#include "game/battle/boss/BossSkill.h"
#include "game/battle/boss/boss.h"
#include "game/battle/boss/boss1.h"
#include "game/battle/boss/boss2.h"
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

}  // namespace
