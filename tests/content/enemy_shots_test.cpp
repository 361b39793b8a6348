// Enemy shots hurt the hero through the real templates and the physics: the caster's bolt, a boss ring's
// shot and a slam's burst, each dropped beside the hero in stage 1.
#include <string>

#include "content/battle/boss/boss_content.h"
#include "content/content.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/paths.h"
#include "game/data/MyData.h"
#include "support/fixture.h"

namespace {

class EnemyShotTest : public test::WorldTest {
 protected:
  void SetUp() override {
    world.log().setEcho(false);
    content::registerAll(world);
  }
};

TEST_F(EnemyShotTest, ShotsThatReachTheHeroCostItLife) {
  for (const char* path : {"shots/caster_bolt", content::boss_paths::kRing, content::boss_paths::kSlam}) {
    SCOPED_TRACE(path);
    world.loadScene("stage1");
    for (int i = 0; i < 30; ++i) world.step(1.0f / 60);  // past the hero's first touch spacing
    auto* md = world.assets().load<game::MyData>(game::records::kRunState);
    for (auto* e : world.findWithTag("Finish")) world.destroy(*e);
    for (auto* e : world.findWithTag(game::names::kClearedTag)) world.destroy(*e);
    eng::Entity* hero = world.find(game::names::kHero);
    ASSERT_NE(hero, nullptr);
    const float before = md->生命;
    world.instantiate(world.assets().templates().get(path), hero->transform().position() + eng::Vec3(0.6f, 0, 0),
                      eng::identityQuat());
    // Keep the spawners' monsters away: only the shot may touch.
    for (int i = 0; i < 90; ++i) {
      for (auto* e : world.findWithTag("Finish")) world.destroy(*e);
      world.step(1.0f / 60);
    }
    EXPECT_LT(md->生命, before);
  }
}

}  // namespace
