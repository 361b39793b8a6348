// Every weapon skill as the stage builds it: real templates, real monsters, real physics and particles.
#include <algorithm>
#include <vector>

#include "../stage_fixture.h"
#include "engine/particles/particle_system.h"
#include "game/battle/experience/LengQUe.h"
#include "game/battle/skills/Destort.h"

namespace {

using eng::Vec3;

class SkillTemplateTest : public test::StageFixture {};

// One slime within reach of the skill, three seconds of game time: it lost life (or died of it). The hero
// stands away from the world's origin, with the slime on its far side from the origin, so a dart aimed
// from the origin flies away from it; the slime walks in but stays clear of the hero for the three seconds.
TEST_F(SkillTemplateTest, EverySkillAtLevelsOneFiveAndSixHurtsAMonsterWithinReach) {
  struct Case {
    int entry;
    const char* name;
    Vec3 offset;  // where the slime starts, from the hero
  };
  const Case cases[] = {{game::MyData::火焰, "flame", Vec3(-3.5f, 0, 0)},  {game::MyData::飞标, "darts", Vec3(-4.5f, 0, 0)},
                        {game::MyData::导弹, "missile", Vec3(-4.0f, 0, 0)}, {game::MyData::飞轮, "wheel", Vec3(-3.0f, 0, 0)},
                        {game::MyData::光圈, "halo", Vec3(-4.0f, 0, 0)},    {game::MyData::毒圈, "poison", Vec3(-3.0f, 3.0f, 0)},
                        {game::MyData::石弹, "stone", Vec3(-4.5f, 0, 0)}};
  const Vec3 heroAt(10, 0, 0);
  for (const Case& c : cases) {
    for (int level : {1, 5, 6}) {
      quietSpawners();
      placeHero(heroAt);
      only(c.entry, level);
      frames(1);
      eng::Entity& slime = spawn(content::tuning::slime.path, heroAt + c.offset);
      eng::Ref<eng::Entity> ref(slime);
      frames(1);
      const float full = slime.get<game::guai>()->life;
      for (int i = 0; i < 180 && ref; ++i) frames(1);
      bool hurt = !ref || ref->get<game::guai>()->life < full;
      EXPECT_TRUE(hurt) << c.name << " level " << level;
    }
  }
}

// A dart cuts only as many monsters as its level says, then is spent: six slimes in a row on the far side of
// the hero from the world's origin, so every dart of the volley flies down the row. Only the first volley
// flies in the five seconds (the next comes at least 2.6 s after it).
TEST_F(SkillTemplateTest, ADartIsSpentAfterItsCuts) {
  constexpr int kPierce = 3;  // darts level 1: two darts, three cuts each
  quietSpawners();
  const Vec3 heroAt(2, 0, 0);
  placeHero(heroAt);
  std::vector<eng::Ref<eng::Entity>> row;
  for (int k = 0; k < 6; ++k) {
    eng::Entity& slime = spawn(content::tuning::slime.path, heroAt + Vec3(1.2f + 0.9f * float(k), 0, 0));
    slime.get<game::guai>()->speed = 0;
    row.emplace_back(slime);
  }
  frames(1);
  constexpr float kLife = 1e6f;  // more than five seconds of cuts take, and still exact to a unit
  for (auto& s : row) s->get<game::guai>()->life = kLife;
  only(game::MyData::飞标, 1);
  frames(300);
  int cut = 0;
  for (auto& s : row) cut += s && s->get<game::guai>()->life < kLife;
  EXPECT_EQ(cut, kPierce);
}

// The shots a skill sends out (every one carries its lifetime), one count per frame on which new ones appeared (a volley, a strike, a wave).
int volleysOver(eng::World& w, float seconds, float dt) {
  std::uint64_t newest = 0;
  for (auto* e : w.findWithTag("skill")) newest = std::max(newest, e->serial());
  int volleys = 0;
  for (float t = 0; t < seconds; t += dt) {
    w.step(dt);
    std::uint64_t latest = newest;
    bool fresh = false;
    w.forEachActiveComponent([&](eng::Component& c) {
      auto* d = dynamic_cast<game::Destort*>(&c);
      if (!d || d->entity().parent() || d->entity().serial() <= newest) return;
      const std::string& name = d->entity().name();
      if (name.starts_with("damage_number") || name.starts_with("death_puff")) return;  // what hits leave
      fresh = true;
      latest = std::max(latest, d->entity().serial());
    });
    if (fresh) ++volleys;
    newest = latest;
  }
  return volleys;
}

// The highest cooldown a player reaches: five from cards and six from runes. Every skill then fires at most
// twice a second, and as often at 30, 60 or 144 frames a second.
TEST_F(SkillTemplateTest, FiringRateStaysBoundedAndFollowsNoFrameRateAtTheTopCooldown) {
  const int topCooldown = 5 + 6;
  const char* names[] = {"flame", "darts", "missile", "wheel", "halo", "poison", "stone"};
  for (int entry = 0; entry < 7; ++entry) {
    for (int level : {1, 6}) {
      int counts[3] = {0, 0, 0};
      const float rates[3] = {30, 60, 144};
      for (int r = 0; r < 3; ++r) {
        quietSpawners();
        placeHero(Vec3(0, 0, 0));
        only(entry, level, topCooldown);
        // Three monsters that do not die, so the chain lightning always has its targets.
        for (int k = 0; k < 3; ++k) {
          eng::Entity& m = spawn(content::tuning::slime.path, Vec3(-3.0f - k, 2.0f * k - 2.0f, 0));
          m.get<game::guai>()->speed = 0;
        }
        frames(1);
        for (eng::Entity* m : world.findWithTag(game::names::kMonsterTag)) m->get<game::guai>()->life = 1e9f;
        counts[r] = volleysOver(world, 10.0f, 1.0f / rates[r]);
        EXPECT_LE(counts[r], 21) << names[entry] << " level " << level << " at " << rates[r] << " fps";
      }
      EXPECT_LE(std::abs(counts[0] - counts[2]), 2) << names[entry] << " level " << level;
      EXPECT_LE(std::abs(counts[1] - counts[2]), 2) << names[entry] << " level " << level;
      // The wheel sends nothing out: its blades come with each particle cycle.
      if (entry == game::MyData::飞轮) {
        float cycle = 0;
        for (eng::Entity* e : world.findWithTag("skill"))
          if (e->template get<game::LengQUe>()) cycle = e->template get<eng::ParticleSystem>()->duration();
        EXPECT_GE(cycle, 0.5f) << "wheel level " << level;
      }
    }
  }
}

}  // namespace
