#pragma once
// The real stage 1 (templates, physics, scene) with its spawners switched off, so a test places exactly
// the monsters it wants; helpers to set the run's upgrade levels and to make real monsters.
#include <string>
#include <vector>

#include "content/battle/battle_content.h"
#include "content/battle/tuning.h"
#include "content/content.h"
#include "engine/assets/assets.h"
#include "engine/ui/ui_system.h"
#include "game/battle/boss/dela_bossskill.h"
#include "game/battle/monsters/guai.h"
#include "game/battle/paths.h"
#include "game/battle/skills/skilll.h"
#include "game/battle/stage/Timee.h"
#include "game/battle/boss/dela_bossskill.h"
#include "game/battle/spawning/inst.h"
#include "game/data/MyData.h"
#include "game/data/zb.h"
#include "support/fixture.h"

namespace test {

class StageFixture : public WorldTest {
 protected:
  void SetUp() override {
    content::registerAll(world);
    world.random().setSeed(11);
    eng::ui::ui(world);
    world.loadScene("stage1");
    frames(1);
    md = world.assets().load<game::MyData>(game::records::kRunState);
    profile = world.assets().load<game::zb>(game::records::kProfile);
    hero = world.find(game::names::kHero);
    quietSpawners();
  }
  void quietSpawners() {
    if (spawners.empty())
      world.forEachActiveComponent([this](eng::Component& c) {
        // A spawner, or the gate that switches one on at its minute (a hazard's, or the horde's).
        if (dynamic_cast<game::inst*>(&c) || dynamic_cast<game::dela_bossskill*>(&c)) spawners.emplace_back(&c.entity());
      });
    for (auto& s : spawners)
      if (s) s->setActive(false);
    // The stage clock starts over, so that a long test never meets the boss.
    world.forEachActiveComponent([](eng::Component& c) {
      if (auto* clock = dynamic_cast<game::Timee*>(&c)) clock->a = 0, clock->b = 0, clock->c = 0;
    });
    for (eng::Entity* m : world.findWithTag(game::names::kMonsterTag)) world.destroy(*m);
    frames(1);
  }
  // Every weapon off but `entry` at `level`, the cooldown upgrade at `cooldown`; the skills rebuilt.
  void only(int entry, int level, int cooldown = 0) {
    for (int i = 0; i < game::MyData::entryCount; ++i) md->cccc[i].lv = 0;
    if (entry >= 0) md->cccc[entry].lv = level;
    md->cccc[game::MyData::冷却].lv = cooldown;
    world.find("skill")->get<game::skilll>()->ffaa();
  }
  void placeHero(eng::Vec3 at) { hero->transform().setPosition(at); }
  eng::Entity& spawn(const char* templatePath, eng::Vec3 at) {
    eng::Entity* e = world.instantiate(world.assets().templates().ref(templatePath), at, eng::identityQuat());
    EXPECT_NE(e, nullptr) << templatePath;
    return *e;
  }

  game::MyData* md = nullptr;
  game::zb* profile = nullptr;
  eng::Entity* hero = nullptr;
  std::vector<eng::Ref<eng::Entity>> spawners;  // the stage's spawners and their gates, switched off by quietSpawners
};

}  // namespace test
