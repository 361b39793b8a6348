#include "game/tools/run_stats.h"

#include <algorithm>
#include <cstdio>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/Timee.h"
#include "game/battle/paths.h"
#include "game/data/MyData.h"

namespace game {

void RunStats::endFrame(eng::World& world) {
  aliveMax = std::max(aliveMax, int(world.findWithTag(names::kMonsterTag).size()));
}

std::string RunStats::summary(eng::World& world, std::uint64_t seed) const {
  std::string clock = "-";
  bool bossCame = false;
  world.forEachActiveComponent([&](eng::Component& c) {
    if (auto* t = dynamic_cast<Timee*>(&c)) {
      clock = std::to_string(t->c) + ":" + std::to_string(t->b);
      bossCame = !t->v;
    }
  });
  auto* md = world.assets().hasRecord(records::kRunState) ? world.assets().load<MyData>(records::kRunState) : nullptr;
  const char* result = "running";
  if (md && md->生命 <= 0) result = "defeat";
  else if (md && bossCame && md->boss生命 <= 0) result = "victory";
  char buf[256];
  std::snprintf(buf, sizeof buf, "run: scene=%s seed=%llu clock=%s kills=%d alive_max=%d life=%.1f level_ups=%d result=%s",
                world.sceneName().c_str(), static_cast<unsigned long long>(seed), clock.c_str(), kills, aliveMax,
                md ? md->生命 : 0.0f, levelUps, result);
  return buf;
}

}  // namespace game
