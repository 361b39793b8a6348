#include "game/tools/run_stats.h"

#include <algorithm>
#include <cstdio>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/run_end/gameover.h"
#include "game/battle/stage/Timee.h"
#include "game/battle/paths.h"
#include "game/data/MyData.h"
#include "game/data/zb.h"

namespace game {

void RunStats::endFrame(eng::World& world) {
  world.findWithTag(names::kMonsterTag, monsters_);
  aliveMax = std::max(aliveMax, int(monsters_.size()));
}

namespace {

struct Outcome {
  std::string clock = "-";
  std::string boss = "-";
  const char* result = "running";
  MyData* md = nullptr;
};

Outcome outcome(eng::World& world) {
  Outcome o;
  bool bossCame = false, inBattle = false;
  world.forEachActiveComponent([&](eng::Component& c) {
    if (auto* t = eng::componentCast<Timee>(&c)) {
      o.clock = std::to_string(t->c) + ":" + (t->b < 10 && t->b >= 0 ? "0" : "") + std::to_string(t->b);  // 0:05
      bossCame = !t->v;
      if (bossCame && t->cc) o.boss = t->cc->name();
      inBattle = true;
    }
  });
  if (!inBattle || !world.assets().hasRecord(records::kRunState)) return o;
  o.md = world.assets().load<MyData>(records::kRunState);
  if (o.md && o.md->生命 <= 0)
    o.result = "defeat";
  else if (o.md && bossCame && o.md->boss生命 <= 0)
    o.result = "victory";
  return o;
}

}  // namespace

bool RunStats::inBattle(eng::World& world) {
  bool found = false;
  world.forEachActiveComponent([&found](eng::Component& c) { found = found || eng::componentCast<Timee>(&c) != nullptr; });
  return found;
}

bool RunStats::runOver(eng::World& world) const {
  // Looked up at most every half second of frames: the lookup walks the components.
  if (world.time().frameCount % 30 != 0) return false;
  if (std::string_view(outcome(world).result) == "running") return false;
  // Over once the run's end has settled it: paid, shown and saved. The fatal hit may land after the run end
  // looked this frame, and the line then would show the profile before the payout.
  bool settled = true;
  world.forEachActiveComponent([&settled](eng::Component& c) {
    if (auto* end = eng::componentCast<gameover>(&c)) settled = settled && end->s;
  });
  return settled;
}

std::string RunStats::summary(eng::World& world, std::uint64_t seed) const {
  Outcome o = outcome(world);
  const std::string& clock = o.clock;
  MyData* md = o.md;
  const char* result = o.result;
  // What the profile holds at exit, as the top bar of the start screen would show it.
  const zb* profile = world.assets().hasRecord(records::kProfile) ? world.assets().load<zb>(records::kProfile) : nullptr;
  char buf[384];
  std::snprintf(buf, sizeof buf,
                "run: scene=%s seed=%llu clock=%s kills=%d alive_max=%d life=%.1f level_ups=%d result=%s boss=%s "
                "gold=%d stamina=%d level=%d",
                world.sceneName().c_str(), static_cast<unsigned long long>(seed), clock.c_str(), kills, aliveMax,
                md ? md->生命 : 0.0f, levelUps, result, o.boss.c_str(), profile ? profile->金币 : 0,
                profile ? profile->体力 : 0, profile ? profile->lv : 0);
  return buf;
}

}  // namespace game
