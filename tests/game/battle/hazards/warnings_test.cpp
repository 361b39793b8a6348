// Every hazard's and boss's attack shows its warning, bright enough to see, for long enough before it can
// hurt, at the frame rates phones run at: the real templates in stage 1, one attacker beside a hero who takes
// no harm.
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "../stage_fixture.h"
#include "content/battle/boss/boss_content.h"
#include "content/battle/boss/boss_tuning.h"
#include "content/battle/hazards/hazard_tuning.h"
#include "engine/render/renderer.h"
#include "game/battle/hazards/JIngyingcongFeng.h"
#include "game/battle/hazards/guaihead.h"
#include "game/battle/hero/hit.h"

namespace {

using eng::Vec3;
namespace t = content::tuning;

constexpr float kSeen = 0.3f;  // the least alpha a warning shows with

// The brightest active renderer named `name`, under `root` or (null) anywhere; 0 with none.
float alphaOf(eng::World& w, eng::Entity* root, const char* name) {
  float a = 0;
  auto look = [&](eng::Renderer& r) {
    if (r.entity().name() == name && r.entity().activeInHierarchy()) a = std::max(a, r.color.a);
  };
  if (root) {
    for (auto* r : root->getAllInChildren<eng::Renderer>()) look(*r);
  } else {
    w.forEachActiveComponent([&](eng::Component& c) {
      if (auto* r = eng::componentCast<eng::Renderer>(&c)) look(*r);
    });
  }
  return a;
}

// Whether some active enemy object other than a monster's own body can hurt the hero now.
bool looseHurt(eng::World& w) {
  bool any = false;
  w.forEachActiveComponent([&](eng::Component& c) {
    if (auto* h = eng::componentCast<game::hitn>(&c))
      if (!h->entity().compareTag(game::names::kMonsterTag)) any = true;
  });
  return any;
}

struct Attack {
  const char* name;
  const char* path;
  Vec3 offset;    // from the hero
  float seconds;  // how long to watch: several of its attacks
  std::function<float(eng::World&, eng::Entity&)> warning;
  std::function<bool(eng::World&, eng::Entity&)> hurts;
};

class WarningTest : public test::StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    only(-1, 0);  // no weapons: the attacker lives
  }
  // Stage 1 anew, far from its boss, with the spawners off and no weapons.
  void freshStage() {
    world.loadScene("stage1");
    frames(1);
    hero = world.find(game::names::kHero);
    spawners.clear();
    quietSpawners();
    only(-1, 0);
  }
  // Steps the attack at a fixed frame length; for each moment it starts to hurt, how long the warning had
  // been showing at `kSeen` or more just before. The shortest, and how many attacks there were.
  struct Seen {
    float shortest = std::numeric_limits<float>::infinity();
    int attacks = 0;
  };
  Seen watch(const Attack& a, float dt) {
    freshStage();
    placeHero(Vec3(0, 0, 0));
    eng::Entity& root = spawn(a.path, a.offset);
    eng::Ref<eng::Entity> kept(root);
    Seen seen;
    float lit = 0;
    bool hurting = false;
    for (int f = 0; f * dt < a.seconds && kept; ++f) {
      md->生命上限 = 1000000;
      md->生命 = 1e6f;  // the hero outlives every hit
      placeHero(Vec3(0, 0, 0));
      world.step(dt);
      if (!kept) break;
      bool now = a.hurts(world, root);
      if (now && !hurting) {
        seen.shortest = std::min(seen.shortest, lit);
        ++seen.attacks;
      }
      hurting = now;
      lit = a.warning(world, root) >= kSeen ? lit + dt : 0;
    }
    EXPECT_TRUE(kept) << "the attacker lasted the watch";
    return seen;
  }
};

TEST_F(WarningTest, EveryAttackShowsItsWarningBeforeItCanHurt) {
  auto child = [](const char* path) {
    return [path](eng::World&, eng::Entity& root) {
      eng::Entity* e = root.child(path);
      auto* r = e ? e->get<eng::Renderer>() : nullptr;
      return r && e->activeInHierarchy() ? r->color.a : 0.0f;
    };
  };
  auto named = [](const char* name, bool under) {
    return [name, under](eng::World& w, eng::Entity& root) { return alphaOf(w, under ? &root : nullptr, name); };
  };
  auto loose = [](eng::World& w, eng::Entity&) { return looseHurt(w); };
  auto boss = [](eng::World& w, eng::Entity& root) {
    return std::max(alphaOf(w, &root, "warn"), alphaOf(w, nullptr, "warning"));
  };
  const Attack attacks[] = {
      // Long enough for the charge cycle to drift away from its line at frame rates other than 60.
      {"elite charge", t::elite.path, Vec3(3, 0, 0), 90, child("aim"),
       [](eng::World&, eng::Entity& root) {
         auto* c = root.get<game::JIngyingcongFeng>();
         return c->time < game::JIngyingcongFeng::kCycle && c->time > c->a;
       }},
      {"head lunge", t::head.path, Vec3(3, 1, 0), 20, child("head/glow"),
       [](eng::World&, eng::Entity& root) {
         auto* h = root.child("head")->get<game::guaihead>();
         return h->a.evaluate(h->time * 0.5f) > 0;
       }},
      {"spitter ring", t::spitter.path, Vec3(1.5f, 0, 0), 9, named("puff", true), loose},
      {"shield orbs", t::shield.path, Vec3(1.5f, 0, 0), 9, named("look", true), loose},
      {"orb burst", t::orb.path, Vec3(2, 0, 0), 7, named("warning", false), loose},
      {"vent", t::kVent, Vec3(0, 0, 0), 2, named("warning", true), loose},
      {"whirlwind", t::kWhirlwind, Vec3(0.5f, 0, 0), 2, named("look", true), loose},
      // A boss warns with the glow of its wind-up, or with the markers and stripes its attack lays down.
      {"brute", content::boss_paths::kBrute, Vec3(3, 0, 0), 20, boss, loose},
      {"dasher", content::boss_paths::kDasher, Vec3(3, 0, 0), 20, boss, loose},
      {"caster", content::boss_paths::kCaster, Vec3(3, 0, 0), 20, boss, loose},
  };
  for (float fps : {30.0f, 60.0f, 120.0f, 144.0f}) {
    for (const Attack& a : attacks) {
      SCOPED_TRACE(std::string(a.name) + " at " + std::to_string(int(fps)) + " fps");
      Seen s = watch(a, 1.0f / fps);
      RecordProperty(std::string(a.name) + "@" + std::to_string(int(fps)), std::to_string(s.shortest));
      EXPECT_GE(s.attacks, 1);
      EXPECT_GE(s.shortest, t::kTelegraphSeconds - 1e-4f) << "over " << s.attacks << " attacks";
    }
  }
}

// The hero stays far off, then close by, then steps in and out of reach faster than the glow takes. A lunge
// starts only at a hero within reach of the head, and the lure never gets farther than its leash.
TEST_F(WarningTest, TheHeadSnapsOnlyWithinItsReachAndKeepsItsLureOnALeash) {
  placeHero(Vec3(0, 0, 0));
  eng::Entity& root = spawn(t::head.path, Vec3(-3, 0, 0));
  eng::Entity& head = *root.child("head");
  eng::Entity& lure = *root.child("lure");
  auto* h = head.get<game::guaihead>();
  const float dt = 1.0f / 60;
  bool lunging = false;
  int lunges[3] = {0, 0, 0};
  float farthestLure = 0;
  for (int f = 0; f < 36 * 60; ++f) {
    int phase = f / (12 * 60);
    bool near = phase == 1 || (phase == 2 && (f / 21) % 2 == 0);
    md->生命上限 = 1000000;
    md->生命 = 1e6f;
    placeHero(root.transform().position() + (near ? Vec3(2.5f, 1, 0) : Vec3(9, 3, 0)));
    world.step(dt);
    Vec3 body = root.transform().position(), at = hero->transform().position();
    Vec3 rest = body + eng::normalizedOrZero(at - body) * game::guaihead::kRest;
    bool now = h->a.evaluate(h->time * 0.5f) > 0;
    if (now && !lunging) {
      ++lunges[phase];
      EXPECT_LE(glm::distance(at, rest), t::kHeadReach + 1e-4f) << "a lunge started at frame " << f;
    }
    lunging = now;
    farthestLure = std::max(farthestLure, glm::distance(lure.transform().position(), head.transform().position()));
  }
  EXPECT_EQ(lunges[0], 0) << "the hero was out of reach";
  EXPECT_GE(lunges[1], 2) << "the hero stood within reach for 12 s";
  EXPECT_EQ(lunges[2], 0) << "the hero never stayed in reach for the whole glow";
  EXPECT_LE(farthestLure, t::kHeadLeash + 1e-4f);
}

}  // namespace
