#include "content/battle/stage/run_start.h"

#include "content/battle/battle_content.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/hero/play.h"
#include "game/battle/paths.h"
#include "game/battle/run_end/run_tally.h"
#include "game/battle/skills/skilll.h"
#include "game/data/MyData.h"

namespace content {
namespace {

// The loadout rides on the hero, so every skill object starts where the hero stands.
void attachLoadout(eng::World& w, eng::Entity& hero, game::MyData* md) {
  auto& e = w.create("skill", &hero);
  auto& s = e.add<game::skilll>();
  s.sklll = md;
  auto& t = w.assets().templates();
  game::skilll::Row* rows[7] = {&s.huo, &s.DD, &s.FB, &s.轮子, &s.光圈, &s.毒, &s.石};
  for (int entry = 0; entry < 7; ++entry)
    for (int level = 1; level <= 6; ++level) (*rows[entry])[level - 1] = t.ref(skillTemplatePath(entry, level));
  s.N = t.ref(paths::kSkillPlaceholder);
}

void attachHero(eng::World&, eng::Entity& hero, game::MyData* md) {
  auto& p = hero.add<game::play>();
  p.spine = *hero.child("body");
  p.lm = *hero.child("lifebar");
  p.md = md;
}

// The run's damage and hurt counters start empty with the stage, their clock at the scene's first frame.
void startTally(eng::World& w, eng::Entity&, game::MyData*) { w.service<game::RunTally>().startRun(w.time().time); }

using Row = void (*)(eng::World&, eng::Entity& hero, game::MyData*);

// First to last, with what each start does and why it stands where it does.
constexpr Row kRunStart[] = {
    // Sets every upgrade level back to a fresh run's: flame at 1, the rest at 0. It comes first because it
    // is the reset: whatever a later start adds to a level lasts through the run. The skill objects it
    // makes start in the same start phase, after every row here.
    attachLoadout,
    // Life from the player's level, the profile's six stat totals, and last run's cooldown total added to
    // the cooldown upgrade's level. After the loadout, or its reset would take the bonus away.
    attachHero,
    // Counts nothing itself: anywhere in the list does.
    startTally,
};

}  // namespace

void addRunStart(eng::World& world, eng::Entity& hero, game::MyData* md) {
  for (Row attach : kRunStart) attach(world, hero, md);
}

}  // namespace content
