/*
 * Sets up a headless world and registers the game's records in its constructor, so a test body can
 * load the stored profile at once. The builders return items and runes with fixed stats, varied by
 * the name, quality and level passed in. The log helpers scan the world's recent entries, so a
 * test that counts errors for one step clears them first.
 */
#pragma once
// A headless World with the game's records registered, and helpers to build profiles.
#include <gtest/gtest.h>

#include <string>

#include "content/records.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "game/data/paths.h"
#include "game/data/zb.h"
#include "support/fixture.h"

namespace test {

class DataTest : public WorldTest {
 protected:
  DataTest() { content::registerRecords(world); }

  // Returns the shared record itself, not a copy: a change made through it is seen by later loads.
  game::zb& profile() { return *world.assets().load<game::zb>(game::records::kProfile); }

  game::zb::zzb item(const char* name, game::zb::s slot, game::zb::品质 q, int level, const char* tex) {
    game::zb::zzb i;
    i.name = name;
    i.攻击 = 10 + level;
    i.吸血 = 3;
    i.tex = tex ? world.assets().sprite(tex) : nullptr;
    i.s = slot;
    i.词条 = "游侠套装（紫）";
    i.品质 = q;
    i.装备等级 = level;
    return i;
  }

  game::FWk1::zzb rune(const char* name, game::FWk1::品质 q, int level, bool installed) {
    game::FWk1::zzb r;
    r.name = name;
    r.冷却 = 40;
    r.护甲 = 2;
    r.tex = world.assets().sprite("rune/cooldown_purple");
    r.词条 = "冷却 +40";
    r.品质 = q;
    r.安装 = installed;
    r.LV = level;
    return r;
  }

  // Errors logged since the last clearRecent(), one line each.
  int errorCount() const {
    int n = 0;
    for (const auto& e : world.log().recent())
      if (e.kind == eng::LogKind::Error) ++n;
    return n;
  }
  std::string lastError() const {
    const auto& r = world.log().recent();
    // Searches from the back, so the last error listed wins.
    for (auto it = r.rbegin(); it != r.rend(); ++it)
      if (it->kind == eng::LogKind::Error) return it->message;
    return {};
  }
};

}  // namespace test
