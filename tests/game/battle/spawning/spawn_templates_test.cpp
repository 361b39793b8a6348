// The stages' own spawners, with the real monster templates and physics.
#include "../stage_fixture.h"
#include <set>

#include "engine/physics/collider2d.h"
#include "game/battle/spawning/inst.h"
#include "game/data/MyData.h"

namespace {

using eng::Vec3;

class StageSpawnTest : public test::StageFixture {
 protected:
  // The stage's spawners back on; every one of them due at once when `due`.
  std::vector<game::inst*> wake(bool due) {
    std::vector<game::inst*> out;
    for (auto& e : spawners) {
      e->setActive(true);
      auto* s = e->get<game::inst>();
      if (due) s->time = 100;
      out.push_back(s);
    }
    return out;
  }
  int alive() { return int(world.findWithTag(game::names::kMonsterTag).size()); }
};

// 149 monsters alive and all four spawners due on the same frame: one more comes, not four.
TEST_F(StageSpawnTest, TheCapOf150HoldsAcrossEverySpawnerInOneFrame) {
  placeHero(Vec3(0, 0, 0));
  only(-1, 0);
  for (int i = 0; i < 149; ++i) spawn(content::tuning::slime.path, Vec3(-18.0f + 0.24f * float(i), 8.0f, 0));
  frames(1);
  ASSERT_EQ(alive(), 149);
  ASSERT_GE(wake(true).size(), 4u);
  frames(1);
  EXPECT_EQ(alive(), 150);
  for (int i = 0; i < 120; ++i) {
    for (auto* s : wake(true)) (void)s;
    frames(1);
    ASSERT_LE(alive(), 150) << "frame " << i;
  }
}

// Spawning fast from every side with the hero in the middle and by each wall, the field cleared now and
// then so the spawns go on: every monster appears wholly inside the walls (a body on the wall line can be
// pushed out of the arena) and none is ever outside them.
TEST_F(StageSpawnTest, MonstersSpawnInsideTheArenaAndStayThere) {
  const auto& arena = content::tuning::arena;
  only(-1, 0);
  std::set<std::uint64_t> seen;
  float closest = 1e9f;  // the least clearance between a new monster's body and a wall
  int spawned = 0, framesWithEscapes = 0;
  for (Vec3 at : {Vec3(0, 0, 0), Vec3(0, -9.6f, 0), Vec3(15, 9.6f, 0), Vec3(-19, -3, 0)}) {
    placeHero(at);
    for (auto* s : wake(false)) s->times = 0.03f;
    for (int i = 0; i < 600; ++i) {
      frames(1);
      bool outside = false;
      for (eng::Entity* m : world.findWithTag(game::names::kMonsterTag)) {
        Vec3 p = m->transform().position();
        outside = outside || std::abs(p.x) > arena.halfWidth || std::abs(p.y) > arena.halfHeight;
        if (seen.insert(m->serial()).second) {
          ++spawned;
          float r = m->get<eng::CircleCollider2D>()->radius;
          closest = std::min({closest, arena.halfWidth - std::abs(p.x) - r, arena.halfHeight - std::abs(p.y) - r});
        }
        if (i % 20 == 19) world.destroy(*m);
      }
      if (outside) ++framesWithEscapes;
    }
  }
  EXPECT_GT(spawned, 1000);
  EXPECT_GT(closest, 0.0f) << "a monster appeared with its body across a wall";
  EXPECT_EQ(framesWithEscapes, 0) << "frames with a monster outside the walls";
}

// The real scenes of a corridor stage and of a wide one, the hero put in the middle, by the walls and in the
// corners, the spawners fast and the field cleared now and then so that they go on: every monster appears
// wholly between the walls of its stage's arena, along all four of them, and on the corridor never within
// three units of the hero (there the sides cannot keep their eight).
class ArenaSpawnTest : public test::WorldTest {
 protected:
  void SetUp() override {
    world.log().setEcho(false);
    content::registerAll(world);
    world.random().setSeed(5);
  }
};

TEST_F(ArenaSpawnTest, MonstersAppearBetweenTheWallsOfTheirStagesArena) {
  struct Case {
    const char* scene;
    content::tuning::Arena arena;
    float keepAway;
  };
  const Case cases[] = {{"stage5", content::tuning::corridor, 3.0f}, {"stage6", content::tuning::arena, 0.0f}};
  const float heroRadius = content::tuning::hero.colliderRadius;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    world.loadScene(c.scene);
    frames(1);
    auto* md = world.assets().load<game::MyData>(game::records::kRunState);
    eng::Entity* hero = world.find(game::names::kHero);
    ASSERT_NE(hero, nullptr);
    std::vector<game::inst*> spawners;
    world.forEachActiveComponent([&](eng::Component& k) {
      if (auto* s = dynamic_cast<game::inst*>(&k)) spawners.push_back(s);
    });
    ASSERT_GE(spawners.size(), 4u);
    const float hw = c.arena.halfWidth - heroRadius, hh = c.arena.halfHeight - heroRadius;
    std::set<std::uint64_t> seen;
    float clearance = 1e9f, nearest = 1e9f;
    int spawned = 0, framesWithEscapes = 0;
    bool byWall[4] = {false, false, false, false};  // right, left, top, bottom
    for (Vec3 at : {Vec3(0, 0, 0), Vec3(hw, hh, 0), Vec3(-hw, -hh, 0), Vec3(hw, 0, 0), Vec3(0, -hh, 0)}) {
      for (int i = 0; i < 400; ++i) {
        hero->transform().setPosition(at);
        md->生命 = float(md->生命上限);
        for (auto* s : spawners) s->times = 0.03f;
        frames(1);
        bool outside = false;
        for (eng::Entity* m : world.findWithTag(game::names::kMonsterTag)) {
          Vec3 p = m->transform().position();
          outside = outside || std::abs(p.x) > c.arena.halfWidth || std::abs(p.y) > c.arena.halfHeight;
          if (seen.insert(m->serial()).second) {
            ++spawned;
            float r = m->get<eng::CircleCollider2D>()->radius;
            clearance = std::min({clearance, c.arena.halfWidth - std::abs(p.x) - r, c.arena.halfHeight - std::abs(p.y) - r});
            nearest = std::min(nearest, glm::length(p - at));
            const float margin = 2.5f;
            byWall[0] = byWall[0] || p.x > c.arena.halfWidth - margin;
            byWall[1] = byWall[1] || p.x < -c.arena.halfWidth + margin;
            byWall[2] = byWall[2] || p.y > c.arena.halfHeight - margin;
            byWall[3] = byWall[3] || p.y < -c.arena.halfHeight + margin;
          }
          if (i % 20 == 19) world.destroy(*m);
        }
        if (outside) ++framesWithEscapes;
      }
    }
    EXPECT_GT(spawned, 500);
    EXPECT_GT(clearance, 0.0f) << "a monster appeared with its body across a wall";
    EXPECT_EQ(framesWithEscapes, 0) << "frames with a monster outside the walls";
    EXPECT_GE(nearest, c.keepAway - 1e-4f) << "a monster appeared next to the hero";
    for (int w = 0; w < 4; ++w) EXPECT_TRUE(byWall[w]) << "none appeared by wall " << w;
  }
}

}  // namespace
