#pragma once
// A headless battle: the run state and profile records at their paths, the hero and the registry.
#include "game/battle/spawning/guai_arr.h"
#include "game/battle/paths.h"
#include "game/data/MyData.h"
#include "game/data/zb.h"
#include "support/fixture.h"

namespace test {

class BattleTest : public WorldTest {
 protected:
  BattleTest() {
    world.assets().addRecord<game::MyData>(game::records::kRunState, [](eng::World&) {
      auto md = std::make_unique<game::MyData>();
      md->allskill = 12;
      md->lv.assign(12, 0);
      for (int i = 0; i < game::MyData::entryCount; ++i) md->cccc.push_back({game::kEntryWords[i], 0, false, nullptr});
      return md;
    });
    world.assets().addRecord<game::zb>(game::records::kProfile,
                                       [](eng::World&) { return std::make_unique<game::zb>(); });
    md = world.assets().load<game::MyData>(game::records::kRunState);
    profile = world.assets().load<game::zb>(game::records::kProfile);
  }
  // A scene with the hero at `heroAt` and the registry; `more` adds the rest.
  void battle(eng::Vec3 heroAt, std::function<void(eng::World&)> more = {}) {
    scene("battle", [=, this](eng::World& w) {
      w.create(game::names::kHero).transform().setPosition(heroAt);
      registry = &w.create(game::names::kRegistry).add<game::guai_arr>();
      if (more) more(w);
    });
  }
  eng::Entity& monster(eng::Vec3 at, const std::string& name = "m") {
    auto& m = world.create(name);
    m.setTag(game::names::kMonsterTag);
    m.transform().setPosition(at);
    return m;
  }

  game::MyData* md = nullptr;
  game::zb* profile = nullptr;
  game::guai_arr* registry = nullptr;
};

}  // namespace test
