#pragma once
// A bot run of stage 1 from a fixed seed, set up as the headless game sets it up (render service, key
// steering, run counters, the bot, the saved profile read), that goes on past the boss: the hero and the
// boss are kept from falling, so the field fills as it does late in a long run. For the late-run
// benchmarks, which measure the frame after minutes of play.
#include <cstdint>
#include <memory>

#include "content/content.h"
#include "engine/render/render_service.h"
#include "engine/scene/world.h"
#include "game/battle/boss/boss.h"
#include "game/battle/boss/boss1.h"
#include "game/battle/boss/boss2.h"
#include "game/battle/hero/key_steer.h"
#include "game/data/MyData.h"
#include "game/data/paths.h"
#include "game/data/save.h"
#include "game/tools/autoplay.h"
#include "game/tools/run_stats.h"
#include "support/fixture.h"

namespace test {

class LateRun {
 public:
  static constexpr float kDt = 1.0f / 60.0f;

  explicit LateRun(std::uint64_t seed) : world_(std::make_unique<eng::World>()) {
    eng::World& w = *world_;
    w.log().setEcho(false);
    w.setDataDir(dir_.str());
    content::registerAll(w);
    w.random().setSeed(seed);
    w.service<eng::RenderService>();
    w.service<game::KeySteer>();
    w.service<game::RunStats>();
    w.service<game::AutoplayBot>();
    w.loadScene("stage1");
    if (eng::Entity* keeper = w.find("save"))
      if (auto* s = keeper->get<game::save>()) s->loadinggame();
  }

  eng::World& world() { return *world_; }

  // One frame of the bot's run; neither side can fall.
  void frame() {
    keepGoing();
    world_->step(kDt);
  }
  void frames(std::uint64_t n) {
    for (std::uint64_t i = 0; i < n; ++i) frame();
  }
  // Frames until `seconds` of game time have passed (what the stage clock counts; a minute is 61 seconds).
  void playTo(double seconds) {
    while (world_->time().time < seconds) frame();
  }

 private:
  // A few stores a frame: the boss found once stays in a Ref, the run state is loaded once.
  void keepGoing() {
    eng::World& w = *world_;
    if (!md_) md_ = w.assets().load<game::MyData>(game::records::kRunState);
    if (md_->生命上限 > 0) md_->生命 = float(md_->生命上限);
    if (!boss_.get() && w.time().frameCount % 30 == 0) {
      for (eng::Entity* e : w.findWithTag(game::names::kMonsterTag))
        if (e->get<game::boss>() || e->get<game::boss1>() || e->get<game::boss2>()) boss_ = e;
    }
    if (eng::Entity* b = boss_.get()) {
      if (auto* c = b->get<game::boss>()) c->life = kBossLife;
      if (auto* c = b->get<game::boss1>()) c->life = kBossLife;
      if (auto* c = b->get<game::boss2>()) c->life = kBossLife;
    }
  }
  static constexpr float kBossLife = 1.0e6f;

  TempDir dir_;
  std::unique_ptr<eng::World> world_;
  game::MyData* md_ = nullptr;
  eng::Ref<eng::Entity> boss_;
};

}  // namespace test
