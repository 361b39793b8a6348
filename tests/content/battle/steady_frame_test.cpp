// A steady battle frame of stage 1 touches no heap once the run has warmed up: 150 monsters, every weapon
// at level 6, monsters dying into puffs, gems and damage numbers and new ones taking their place. Counted by
// replacing the global allocator in this program.
#include <algorithm>
#include <vector>

#include "support/alloc_counter.h"

#include "content/battle/tuning.h"
#include "content/content.h"
#include "engine/scene/world.h"
#include "game/battle/hero/play.h"
#include "game/battle/paths.h"
#include "game/data/MyData.h"
#include "game/data/paths.h"
#include "game/tools/run_stats.h"
#include "battle_load.h"
#include "support/fixture.h"

namespace {

class SteadyBattleFrame : public test::WorldTest {
 protected:
  void SetUp() override {
    content::registerAll(world);
    stats = &world.service<game::RunStats>();
    world.loadScene("stage1");
    world.step(1.0f / 60);
    md = world.assets().load<game::MyData>(game::records::kRunState);
    test::allWeaponsAtSix(world);
    test::everyUpgradeMaxed(world);
    test::addMonsters(world, kCrowd);
    // Gems fly in from anywhere, so the field does not fill up with them while the hero stands still.
    world.find(game::names::kHero)->get<game::play>()->自动吸经验 = true;
  }
  // One frame at full load: the crowd topped up as the spawner would, and the hero kept alive so the run
  // goes on.
  void frame() {
    test::topUpMonsters(world, kCrowd, scratch);
    md->生命 = float(md->生命上限);
    world.step(1.0f / 60);
  }

  static constexpr int kCrowd = 150;
  game::RunStats* stats = nullptr;
  game::MyData* md = nullptr;
  std::vector<eng::Entity*> scratch;
};

TEST_F(SteadyBattleFrame, AllWeaponsAtSixAllocateNothingAfterWarmUp) {
  scratch.reserve(4 * kCrowd);
  // Forty seconds after the last kind of monster has joined (skeletons and casters come late in stage 1):
  // every pool and buffer has reached its size.
  const float lastJoins = std::max({content::tuning::spawners.slimeDelay, content::tuning::spawners.batDelay,
                                    content::tuning::spawners.skeletonDelay, content::tuning::spawners.casterDelay});
  const int warmUp = static_cast<int>((lastJoins + 40.0f) * 60.0f);
  for (int i = 0; i < warmUp; ++i) frame();
  const int killsBefore = stats->kills;
  const float barBefore = md->经验值;
  long allocations = test::alloc::countedDuring([&] {
    for (int i = 0; i < 300; ++i) frame();
  });
  EXPECT_EQ(allocations, 0);
  EXPECT_GT(stats->kills - killsBefore, 100) << "monsters really died and were replaced while counting";
  EXPECT_GT(world.findWithTag(game::names::kMonsterTag).size(), std::size_t(kCrowd * 9 / 10));
  EXPECT_NE(md->经验值, barBefore) << "gems were collected";
}

}  // namespace
